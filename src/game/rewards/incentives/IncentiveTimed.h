#pragma once

#include "BrambleFramework/time/DateTime.h"
#include "game/rewards/incentives/Incentive.h"

/// An incentive that comes back when a cooldown, in seconds, has passed on the trusted clock.
class IncentiveTimed : public Incentive {
public:
    /// The claim time stored under `key`. One that is absent or unreadable is the minimum, and so long past; one ahead
    /// of the trusted clock is stored again as now.
    static DateTime GetLastActivation(std::string_view key);
    /// Stores the clock fields of `dt` under the device's offset; in the same time zone they read back unchanged.
    static void SetLastActivation(std::string_view key, DateTime dt);
    /// Never without a trusted clock, nor before the first claim.
    static bool IsCooldownComplete(std::string_view key, int cooldown);
    /// Seconds, at most `cooldown`: a claim ahead of the trusted clock counts as made now.
    static int CooldownRemaining(DateTime lastActivation, int cooldown);

protected:
    using Incentive::Incentive;

    /// Shows a text that takes hours, minutes and seconds.
    void ShowCountdown(std::string textKey, int seconds) const;
};
