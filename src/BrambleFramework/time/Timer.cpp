/*
 * Works out what is left of a cooldown from the server-set clock and a stored activation. The
 * constructor loads `LastActivation`, `Store` keeps it in step with the encrypted preference, and
 * the queries read only the field.
 */
#include "BrambleFramework/time/Timer.h"

#include "BrambleFramework/crypto/Crypto.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/time/ServerTime.h"
#include "engine/prefs/Prefs.h"

#include <algorithm>
#include <limits>

// `GetLastActivation` reads `Key`, so `Key` must stay declared before `LastActivation`.
Timer::Timer(std::string key, int cooldown)
    : Cooldown(cooldown), Key(std::move(key)), LastActivation(GetLastActivation()) {}

DateTime Timer::GetLastActivation() const {
    if (!Prefs::HasKey(Key))
        return DateTime::Min();
    return DateTime::ParseIso8601(Crypto::DecryptString(Prefs::GetString(Key))).value_or(DateTime::Min());
}

void Timer::SetLastActivation() {
    if (ServerTime::IsValid())
        Store(ServerTime::Current());
}

void Timer::Store(DateTime activation) {
    LastActivation = activation;
    Prefs::SetString(Key, Crypto::EncryptString(activation.ToIso8601()));
}

int Timer::CooldownRemaining() const {
    if (!ServerTime::IsValid())
        return Cooldown;
    // Without an activation the minimum is subtracted, so the elapsed time is huge and nothing
    // remains.
    return RemainingAfter((ServerTime::Current() - LastActivation).Ticks / TimeSpan::TicksPerSecond);
}

int Timer::RemainingAfter(std::int64_t elapsedSeconds) const {
    // A cooldown of 60 with 45 s elapsed leaves 15, and with 90 leaves 0. A negative elapsed time
    // lengthens the wait.
    return int(std::clamp<std::int64_t>(Cooldown - elapsedSeconds, 0, std::numeric_limits<int>::max()));
}

bool Timer::IsCooldownComplete() const {
    const int remaining = CooldownRemaining();
    LogWrap::LogFormat(LogCat::Time, "Timer key {0}: LastActivation = {1} (UTC), IsServerTime = {2}, {3}s remaining",
                       Key, LastActivation, ServerTime::IsValid(), remaining);
    return remaining == 0;
}
