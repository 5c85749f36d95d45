#pragma once

#include "BrambleFramework/time/DateTime.h"

/// A cooldown on the network clock that is remembered between launches.
class Timer {
public:
    static constexpr std::string_view DateFormatISO8601 = "yyyy-MM-ddTHH:mm:sszzz"; ///< Of the stored activation.

    int Cooldown; ///< Seconds, above 0.

    /// `key` names the preference that holds the last activation.
    Timer(std::string key, int cooldown);
    virtual ~Timer() = default;

    /// As it is stored; the minimum when there is none that can be read.
    DateTime GetLastActivation() const;
    /// Starts the cooldown, provided the network time is known.
    virtual void SetLastActivation();
    /// Seconds; all of the cooldown while the network time is not known.
    virtual int CooldownRemaining() const;
    virtual bool IsCooldownComplete() const;

protected:
    void Store(DateTime activation);
    int RemainingAfter(std::int64_t elapsedSeconds) const;

    std::string Key;
    DateTime LastActivation;
};
