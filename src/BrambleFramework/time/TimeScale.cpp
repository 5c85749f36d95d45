/*
 * Scales the physics step from the one found at the first `Set`, so that repeated calls do not
 * compound.
 */
#include "BrambleFramework/time/TimeScale.h"

#include "engine/core/Time.h"

#include <utility>

void TimeScale::Set(float timeScale) {
    if (!std::exchange(Init, true))
        BaseFDT = Time::FixedStep;
    Time::Scale = timeScale;
    if (timeScale > 0)
        Time::FixedStep = BaseFDT * timeScale;
}

float TimeScale::Get() {
    return Time::Scale;
}
