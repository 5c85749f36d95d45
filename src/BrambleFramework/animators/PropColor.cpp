#include "BrambleFramework/animators/PropColor.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Time.h"

#include <cmath>

void PropColor::OnCreate() {
    PropMaterial::OnCreate();
    InvalidSettings = Colors.size() < 2;
    if (InvalidSettings)
        LogWrap::LogErrorFormat("At least 2 colors need to be defined on {0}", Owner().Name);
    if (CycleTime <= 0) {
        CycleTime = 1;
        LogWrap::LogErrorFormat("Cycle time is invalid on {0} (less than or equal to zero), it was reset to {1}",
                                Owner().Name, CycleTime);
    }
}

void PropColor::OnFrame() {
    Material* material = Mat();
    if (InvalidSettings || !material)
        return;
    Elapsed += Time::Delta();
    const double place = std::fmod(Elapsed / CycleTime, double(Colors.size()));
    CurrIdx = int(place);
    if (Color* color = ShaderProperty.empty() ? &material->Tint : material->ColorNamed(ShaderProperty))
        *color = Lerp(Colors[CurrIdx], Colors[NextIdx()], float(place - CurrIdx));

    if (LogWrap::CategoryEnabled(LogCat::PropAnim))
        LogWrap::LogFormat(LogCat::PropAnim, "PropColor: Elapsed {0}, CurrIdx {1}, NextIdx {2}",
                           Format("{0:F3}", Elapsed), CurrIdx, NextIdx());
}
