#pragma once

#include "BrambleFramework/time/Timer.h"

/// A repeating cooldown on the device's clock, as that stood when the timer was made.
class TimerRecur : public Timer {
public:
    TimerRecur(std::string key, int cooldown);

    DateTime Now() const;

    void SetLastActivation() override { SetLastActivation(true); }
    /// With `useRemainder`, what is already spent of the present interval counts towards the next.
    void SetLastActivation(bool useRemainder);

    TimeSpan GetTimespan() const { return Now() - LastActivation; }
    /// Seconds since the last activation, to the nearest; one whole cooldown when there never was one.
    int GetElapsed() const;
    /// Seconds spent of the present interval.
    int GetRemainder() const { return GetElapsed() % Cooldown; }
    /// Whole intervals since the last activation.
    int GetNumActivations() const { return GetElapsed() / Cooldown; }

    int CooldownRemaining() const override { return RemainingAfter(GetElapsed()); }
    bool IsCooldownComplete() const override { return CooldownRemaining() == 0; }

private:
    DateTime Startup; ///< When the program started.
};
