#pragma once

#include "BrambleFramework/time/DateTime.h"
#include "engine/core/Time.h"

#include <atomic>

/// A clock that the player cannot set back: it is told the time once, and counts real time from there.
/// One thread may set it while others read it.
class TrustedClock {
public:
    /// The time at which the process started; the minimum until the clock has been set.
    DateTime Startup() const { return Start; }
    void SetStartup(DateTime time) { Start = time; }
    /// Sets the clock from the time that it is now. The minimum makes it invalid.
    void SetNow(DateTime now) { Start = now == DateTime::Min() ? now : now.AddSeconds(-Time::RealSinceStartup()); }

    bool IsValid() const { return Startup() != DateTime::Min(); }
    /// Means nothing while the clock is not valid.
    DateTime Now() const { return Startup().AddSeconds(Time::RealSinceStartup()); }

private:
    std::atomic<DateTime> Start;
};
