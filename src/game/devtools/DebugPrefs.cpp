/*
 * Gives the buttons of a settings tool their work: some delete groups of stored keys, others write
 * a value, and one goes on to the game. Deletions go straight to `Prefs`, while values are written
 * through `SecurePrefs`. The three number setters share `StoreAmount`, which reads the text field
 * through `ParseAmount` and writes only if that succeeds. Results appear through `Output` or
 * `OutputError`, which share one text object and differ in tint and console level.
 */
#include "game/devtools/DebugPrefs.h"

#include "BrambleFramework/crypto/SecurePrefs.h"
#include "BrambleFramework/localisation/Loc.h"
#include "BrambleFramework/util/System.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/Keys.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/services/social/SocialManager.h"

#include <sstream>

namespace {

constexpr const char* AskForAmount = "Enter an amount into the text field";

void Delete(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        Prefs::DeleteKey(key);
}

/// A decimal number with an optional sign, and nothing but white space around it.
std::optional<std::int32_t> ParseAmount(const std::string& text) {
    std::istringstream stream(text);
    std::int32_t amount = 0;
    char surplus = 0;
    // The second read must fail for the text to count: it skips white space and looks for one more
    // character. So "12 " gives 12, whereas "12a" and "1.5" leave a surplus character. An empty
    // text, or a number too large for 32 bits, already fails the first read.
    return stream >> amount && !(stream >> surplus) ? std::optional(amount) : std::nullopt;
}

} // namespace

void DebugPrefs::OnCreate() {
    // Taken before anything is shown, because `OutputError` overwrites the tint and `Output` needs
    // the original to put back.
    ColNormal = TxtOutput->Tint;
    TxtOutput->Value.clear();
    Avatars::Init();
    SocialManager::Init();
}

void DebugPrefs::ClkResetAll() {
    Prefs::DeleteAll();
    Output("Reset ALL preferences - please restart app to re-initialise settings");
    Util::Quit();
}

void DebugPrefs::ClkResetAchievements() {
    if (!SocialManager::IsAuth()) {
        SocialManager::Authenticate();
        Output("Authenticating user");
    } else if (Application::Platform() != Device::IPhone) {
        Output("Resetting achievements is not supported on this platform");
    }
}

void DebugPrefs::ClkResetAvatars() {
    Delete({Keys::AvatarIdx, Keys::Unlocks});
    Output("Reset avatar index and unlocks");
}

void DebugPrefs::ClkResetChallenge() {
    Delete({Keys::Challenge});
    Output("Reset challenge mode");
}

void DebugPrefs::ClkResetCloud() {
    // The selection key is stored apart from the savegame, so it has to be deleted separately.
    Delete({Keys::SaveSelected});
    SocialManager::DeleteSavegame();
    Output("Reset cloud savegame");
}

void DebugPrefs::ClkResetCoins() {
    Delete({Keys::Coins});
    Output("Reset coins");
}

void DebugPrefs::ClkResetOptions() {
    Delete({Loc::PlayerPrefKey, Keys::AutoSignIn});
    Delete({Keys::BonusV4, Keys::BonusV6, Keys::BonusV7, Keys::BonusV8, Keys::BonusV11, Keys::BonusV12, Keys::BonusV13,
            Keys::BonusV14, Keys::BonusV15, Keys::BonusV16, Keys::BonusV17, Keys::BonusV21, Keys::BonusV22});
    Delete({Keys::GpgsCrash, Keys::HighQuality, Keys::MuteMusic, Keys::MuteSfx, Keys::NotifyRequest, Keys::PromoRewards,
            Keys::TuteMoveTouch, Keys::TuteMoveScream, Keys::UserIdGen, Keys::WhatsNew});
    Output("Reset options");
}

void DebugPrefs::ClkResetQuest() {
    // `Keys::LastQuest` is left alone here; `ClkResetTimers` deletes it.
    Delete({Keys::QuestGoal, Keys::QuestProgress, Keys::QuestReward, Keys::QuestTarget});
    Output("Reset active quest data not including last quest time");
}

void DebugPrefs::ClkResetShields() {
    Delete({Keys::Shields});
    Output("Reset shields");
}

void DebugPrefs::ClkResetStats() {
    Delete({Keys::HighScoreEn, Keys::HighScoreSc, Keys::HighScoreVs});
    Delete({Keys::StatDailyGift, Keys::StatFreeGift, Keys::StatJump, Keys::StatKO, Keys::StatLikeUs, Keys::StatQuest,
            Keys::StatRun, Keys::StatTime, Keys::StatVictory, Keys::StatVideoAd, Keys::StatVsWin});
    Output("Reset stats");
}

void DebugPrefs::ClkResetTimers() {
    Delete({Keys::LastDailyGift, Keys::LastFreeGift, Keys::LastQuest});
    Output("Reset timers for gifts and quests");
}

void DebugPrefs::ClkSetAvatars() {
    // Builds one true bit for each of the `UnlocksSize` places and replaces the stored set as a
    // whole.
    SecurePrefs::SetBits(Keys::Unlocks, std::vector(Avatars::UnlocksSize, true));
    Output("Unlocked all avatars");
}

void DebugPrefs::ClkSetChallenge() {
    StoreAmount(Keys::Challenge, "Set challenge ID to ", "Enter a level into the text field");
}

void DebugPrefs::ClkSetCoins() {
    StoreAmount(Keys::Coins, "Set coins to ", AskForAmount);
}

void DebugPrefs::ClkSetShields() {
    StoreAmount(Keys::Shields, "Set shields to ", AskForAmount);
}

void DebugPrefs::ClkLoadGame() {
    Output("Loading game...");
    Scene::Load("Loading");
}

// A text that doesn't parse returns before the write, so the old value under `key` stays. Zero and
// negative numbers parse like any other and are stored as typed.
void DebugPrefs::StoreAmount(std::string_view key, std::string_view done, const std::string& complaint) {
    const std::optional<std::int32_t> amount = ParseAmount(IptAmount->Value);
    if (!amount)
        return OutputError(complaint);
    SecurePrefs::SetInt(key, *amount);
    Output(Format("{0}{1}", done, *amount));
}

void DebugPrefs::Output(const std::string& text) {
    // The tint is set on every call, since the last message may have been an error and left
    // `ColError` behind.
    TxtOutput->Tint = ColNormal;
    TxtOutput->Value = text;
    Console::Info(text);
}

void DebugPrefs::OutputError(const std::string& text) {
    TxtOutput->Tint = ColError;
    TxtOutput->Value = text;
    Console::Error(text);
}
