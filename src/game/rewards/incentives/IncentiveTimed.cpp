#include "game/rewards/incentives/IncentiveTimed.h"

#include "BrambleFramework/crypto/SecurePrefs.h"
#include "BrambleFramework/localisation/LocText.h"
#include "game/foundation/Settings.h"

#include <algorithm>

namespace {

constexpr std::size_t ClockFieldsLength = std::string_view("yyyy-MM-ddTHH:mm:ss").size();

/// As "+01:00".
std::string DeviceOffset() {
    const DateTime now = DateTime::UtcNow();
    const long minutes = std::lround((now.ToLocal() - now).TotalSeconds() / 60);
    return Format("{0}{1:00}:{2:00}", minutes < 0 ? "-" : "+", std::abs(minutes) / 60, std::abs(minutes) % 60);
}

} // namespace

DateTime IncentiveTimed::GetLastActivation(std::string_view key) {
    const std::optional<DateTime> claim = DateTime::ParseIso8601(SecurePrefs::GetString(key));
    if (!claim)
        return DateTime::Min();
    // A claim ahead of the trusted clock was made under a false one. Stored as now, it costs one cooldown, where
    // leaving it would hold the offer back until that false day; and a claim planted in the future gains nothing.
    if (const DateTime now = Settings::TrustedNow(); Settings::IsServerTime() && claim->ToLocal() > now) {
        SetLastActivation(key, now);
        return now;
    }
    return claim->ToLocal();
}

void IncentiveTimed::SetLastActivation(std::string_view key, DateTime dt) {
    SecurePrefs::SetString(key, dt.ToIso8601().substr(0, ClockFieldsLength) + DeviceOffset());
}

bool IncentiveTimed::IsCooldownComplete(std::string_view key, int cooldown) {
    return Settings::IsServerTime() && Prefs::HasKey(key) && CooldownRemaining(GetLastActivation(key), cooldown) == 0;
}

int IncentiveTimed::CooldownRemaining(DateTime lastActivation, int cooldown) {
    const std::int64_t elapsed = (Settings::TrustedNow() - lastActivation).Ticks / TimeSpan::TicksPerSecond;
    return int(std::max<std::int64_t>(cooldown - std::max<std::int64_t>(elapsed, 0), 0));
}

void IncentiveTimed::ShowCountdown(std::string textKey, int seconds) const {
    LocIncentive->SetKeyVars(std::move(textKey), {seconds / 3600 % 24, seconds / 60 % 60, seconds % 60});
}
