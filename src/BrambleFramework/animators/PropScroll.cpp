#include "BrambleFramework/animators/PropScroll.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Time.h"

void PropScroll::OnFrame() {
    Offset += Speed * Time::Delta();
    Offset -= glm::trunc(Offset);
    if (Material* material = Mat())
        material->Offset = Offset;

    if (LogWrap::CategoryEnabled(LogCat::PropAnim))
        LogWrap::LogFormat(LogCat::PropAnim, "PropOffset: Offset {0}, Time {1}",
                           Format("({0:F3}, {1:F3})", Offset.x, Offset.y), Time::Now());
}
