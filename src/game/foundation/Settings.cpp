/*
 * Keeps the options in static state and carries each change outward: a setter updates the value in
 * memory, writes the preference and then fires the event, so handlers that ask for the option
 * already get the new value. RestoreOptions goes the other way at start-up, from the preferences
 * into memory. The clock is filled separately: GetServerTime either sets it on the spot or starts
 * a fetch that ends in SetServerTime on another thread. Questions about the state of a run are
 * passed on to MainCanvas.
 */
#include "game/foundation/Settings.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/time/ServerTime.h"
#include "BrambleFramework/util/System.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "game/foundation/Keys.h"
#include "game/foundation/events/EventManager.h"
#include "game/menus/MainCanvas.h"

namespace {

constexpr std::string_view Store = TUMBLERUN_STORE;
// Without this check a misspelt store would still build, with both `Amazon` and `Xiaomi` false,
// just like a General build.
static_assert(Store == "General" || Store == "Amazon" || Store == "Xiaomi", "TUMBLERUN_STORE names no known store");

// Applies once GetMode has run; until then `Mode` holds its initial Endless.
constexpr GameMode DefaultMode = GameMode::Versus;
constexpr float FirstModernOsVersion = 5;

// Flags are stored as integers, and any value but 0 counts as on.
bool ReadFlag(std::string_view key, bool fallback) {
    return Prefs::GetInt(key, fallback) != 0;
}

} // namespace

const bool Settings::Amazon = Store == "Amazon";
const bool Settings::Xiaomi = Store == "Xiaomi";

void Settings::RestoreOptions() {
    AudioWrap::MuteMusic = ReadFlag(Keys::MuteMusic, false);
    AudioWrap::MuteSfx = ReadFlag(Keys::MuteSfx, false);
    // Goes through the setter because the quality level must be applied to the screen as well.
    // This also stores the value, so the device's age decides only while nothing is stored; later
    // starts read the earlier result.
    SetHighDetail(ReadFlag(Keys::HighQuality, !IsOldDevice()));
    IsNotify = ReadFlag(Keys::Notify, true);
}

void Settings::Save(const std::function<void()>& then) {
    bool done = false;
    // Holds references to `done` and `then`, so it may only be called before Save returns.
    const auto stored = [&] {
        done = true;
        if (then)
            then();
    };
    if (Prefs::Save(stored))
        LogWrap::Log(LogCat::Game, "The preferences were saved");
    // Covers a save that never reached the callback. `done` keeps `then` from running twice.
    if (!done && then)
        then();
}

std::string Settings::VersionStr() {
    return Format("{0}.0", Version);
}

bool Settings::IsOldDevice() {
    // A version that can't be determined counts as modern. 4.4 is old, 5.0 is not.
    return Util::OsVersionValid() && Util::OsVersion() < FirstModernOsVersion;
}

bool Settings::IsAction() {
    return MainCanvas::IsAction();
}

bool Settings::IsGameplay() {
    return MainCanvas::IsGameplay();
}

bool Settings::IsPaused() {
    return MainCanvas::IsPaused();
}

void Settings::GetMode() {
    Mode = GameMode(Prefs::GetInt(Keys::Mode, int(DefaultMode)));
    // The cast accepts any integer, so a stored 7 would otherwise pass as a mode. Only `Mode` is
    // corrected here; the preference keeps its value until SetMode writes one.
    if (!IsDefined(Mode)) {
        LogWrap::LogErrorFormat("Invalid game mode {0}, resetting to default mode", Mode);
        Mode = DefaultMode;
    }
}

void Settings::SetMode(const ModeEventArgs& e) {
    Mode = e.Mode;
    Prefs::SetInt(Keys::Mode, int(Mode));
}

void Settings::SetHighDetail(bool on) {
    IsHighQuality = on;
    Prefs::SetInt(Keys::HighQuality, on);
    Screen::SetQualityLevel(on ? QualityHigh : QualityLow);
    EventManager::FireDetail(DetailEventArgs(on));
}

// AudioWrap owns both mute states; no copy is kept here that could drift from them.
bool Settings::GetMuteMusic() {
    return AudioWrap::MuteMusic;
}

void Settings::SetMuteMusic(bool on) {
    AudioWrap::MuteMusic = on;
    Prefs::SetInt(Keys::MuteMusic, on);
    EventManager::FireMute({AudCat::Music, on});
}

bool Settings::GetMuteSfx() {
    return AudioWrap::MuteSfx;
}

void Settings::SetMuteSfx(bool on) {
    AudioWrap::MuteSfx = on;
    Prefs::SetInt(Keys::MuteSfx, on);
    EventManager::FireMute({AudCat::Sfx, on});
}

void Settings::SetNotify(bool on) {
    IsNotify = on;
    Prefs::SetInt(Keys::Notify, on);
    EventManager::FireNotify(NotifyEventArgs(on));
}

bool Settings::GetNotifyRequested() {
    return ReadFlag(Keys::NotifyRequest, false);
}

void Settings::SetNotifyRequested() {
    Prefs::SetInt(Keys::NotifyRequest, 1);
}

void Settings::GetServerTime() {
    // Offline, the device's own clock is taken at once. Otherwise the clock stays as it was until
    // the fetch calls SetServerTime.
    if (ServerTime::Offline())
        Clock.SetNow(DateTime::UtcNow());
    else
        ServerTime::Get(SetServerTime, ServerTime::ServerAddr(), ServerTime::Timeout, ServerTime::AttemptLimit,
                        ServerTime::AttemptSleep);
}

void Settings::SetServerTime(DateTime time) {
    Clock.SetNow(time);
    // Validity is asked after the clock is set, so the log tells whether this very result was
    // usable.
    LogWrap::LogFormat(LogCat::Game, "Server time is {0}: {1}", IsServerTime() ? "valid" : "invalid", StartupTime());
}

void Settings::OnQuit() {
    LogWrap::Log(LogCat::Game, "Shutting down all server time fetch threads");
    ServerTime::Shutdown();
}
