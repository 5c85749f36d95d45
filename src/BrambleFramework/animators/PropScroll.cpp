#include "BrambleFramework/animators/PropScroll.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Time.h"

void PropScroll::OnFrame() {
    Offset += Speed * Time::Delta();
    Offset -= glm::trunc(Offset);
    if (Material* material = Mat())
        material->Offset = Offset;

    if (LogWrap::CategoryEnabled(LogCat::PropAnim))
        LogWrap::LogFormat(LogCat::PropAnim, "PropOffset: Offset {0:F3}, Time {1}", Offset, Time::Now());
}
