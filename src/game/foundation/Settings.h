#pragma once

#include "BrambleFramework/time/TrustedClock.h"
#include "engine/math/Random.h"
#include "game/foundation/GameMode.h"

#include <functional>
#include <string>
#include <string_view>

class ModeEventArgs;

/// The game's options, build constants, current mode and trusted clock, and the start-up sequence.
/// An option's setter writes it to the preferences at once and announces it on the bus.
class Settings {
public:
    static constexpr int Version = 26;
    static constexpr std::string_view VersionMp = "M26.0"; ///< Only equal versions meet in a match.
    /// How stored moments are written; `DateTime::ToIso8601` and `ParseIso8601` keep to it.
    static constexpr std::string_view DateFormatISO8601 = "yyyy-MM-ddTHH:mm:sszzz";
    static constexpr int QualityLow = 0;
    static constexpr int QualityHigh = 1;
    /// The store that this build is for.
    static const bool Amazon;
    static const bool Xiaomi;

    static inline GameMode Mode = GameMode::Endless;
    /// For draws that must leave the shared generator alone, such as the player's sounds.
    static inline Random SysRand{0};

    /// Brings every static manager to life. Only the first call does anything.
    static void Init();
    /// Puts the preferences on the disk. `then` runs as soon as they are in place, or after the failure is logged.
    static void Save(const std::function<void()>& then);
    static void Save() { Save({}); }

    static std::string VersionStr();
    static bool IsOldDevice();

    /// A run exists.
    static bool IsAction();
    /// The player is in control of a run.
    static bool IsGameplay();
    static bool IsPaused();

    /// Restores `Mode` from the preferences.
    static void GetMode();
    static void SetMode(const ModeEventArgs& e);
    static bool GetHighDetail() { return IsHighQuality; }
    static void SetHighDetail(bool on);
    static bool GetMuteMusic();
    static void SetMuteMusic(bool on);
    static bool GetMuteSfx();
    static void SetMuteSfx(bool on);
    static bool GetNotify() { return IsNotify; }
    static void SetNotify(bool on);
    /// Whether the player was ever asked to allow notifications.
    static bool GetNotifyRequested();
    static void SetNotifyRequested();

    /// Starts fetching the network time, and returns at once.
    static void GetServerTime();
    /// Takes the fetch's result, on the fetching thread.
    static void SetServerTime(DateTime time);
    static bool IsServerTime() { return Clock.IsValid(); }
    /// The network time at which the process started; the minimum until that is known.
    static DateTime StartupTime() { return Clock.Startup(); }
    /// The time that cooldowns go by. It means nothing unless `IsServerTime`.
    static DateTime TrustedNow() { return Clock.Now(); }
    static void OnQuit();

private:
    static void RestoreOptions();

    static inline bool Initialised = false;
    static inline bool IsHighQuality = false;
    static inline bool IsNotify = false;
    static inline TrustedClock Clock;
};
