/*
 * Adds up each frame's game time and writes it to the text, if there is one; disabling logs the
 * total.
 */
#include "BrambleFramework/time/SimpleTimer.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Time.h"

std::string SimpleTimer::GetTimeText() const {
    return Format(TimerFormat, AccumTime);
}

void SimpleTimer::OnFrame() {
    AccumTime += Time::Delta();
    if (TxtTime)
        TxtTime->Value = GetTimeText();
}

void SimpleTimer::OnDisable() {
    LogWrap::LogFormat(LogCat::Time, "Simple timer ended on {0}", GetTimeText());
}
