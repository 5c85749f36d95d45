/*
 * Counts repeating intervals on a clock that reads the device's time once, at construction, and
 * then advances by real time, so later changes to the device's clock do not move it.
 */
#include "BrambleFramework/time/TimerRecur.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Time.h"

#include <cmath>
#include <utility>

TimerRecur::TimerRecur(std::string key, int cooldown)
    : Timer(std::move(key), cooldown), Startup(DateTime::UtcNow().AddSeconds(-Time::RealSinceStartup())) {}

DateTime TimerRecur::Now() const {
    return Startup.AddSeconds(Time::RealSinceStartup());
}

void TimerRecur::SetLastActivation(bool useRemainder) {
    const int remainder = useRemainder ? GetRemainder() : 0;
    // Backdating keeps the rhythm: with a cooldown of 60 and 150 s elapsed, the remainder is 30,
    // so the next interval ends in 30 s.
    Store(Now().AddSeconds(-remainder));
    LogWrap::LogFormat(LogCat::Time, "Set last activation time with remainder {0}s", remainder);
}

int TimerRecur::GetElapsed() const {
    // One whole cooldown makes the remainder 0 and the number of activations 1.
    if (LastActivation == DateTime::Min())
        return Cooldown;
    const long long seconds = std::llrint(GetTimespan().TotalSeconds());
    if (std::in_range<int>(seconds))
        return int(seconds);
    LogWrap::LogWarningFormat(LogCat::Time,
                              "Overflow exception from last activation time - capped to cooldown\n"
                              "{0} seconds do not fit in 32 bits",
                              seconds);
    return Cooldown;
}
