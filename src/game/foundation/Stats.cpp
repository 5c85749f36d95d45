/*
 * Turns game events into counters. During a run the handlers change only the `Last` values, and
 * OnFrame adds up the time while `IsCountingTime` is set. OnGameOver folds them into the totals,
 * stores these and announces them, so a run cut off before that event leaves no trace in the run
 * totals. Rewards, shares and launches are instead stored the moment they are counted. Nearly all
 * state is static, so a second enabled instance would count every event twice.
 */
#include "game/foundation/Stats.h"

#include "BrambleFramework/crypto/SecurePrefs.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Time.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaturatingAdd.h"
#include "game/foundation/events/EventManager.h"
#include "game/services/social/SocialManager.h"
#include "platform/multiplayer/Multiplayer.h"

#include <strings.h>

#include <bit>

namespace {

/// The score is checked against the run time, so that is kept where a search of the memory for it finds nothing.
constexpr std::uint32_t TimeMask = 0x5A17C3E9;
// Starts as the mask itself, which unmasks to zero bits and so to 0 seconds.
std::uint32_t MaskedTime = TimeMask;

constexpr float MostSeconds = 1e10f; ///< Three centuries.

// Works on the float's bits, so no precision is lost: 1.0 has the bits 0x3F800000 and is kept as
// 0x6597C3E9. The time must be written here and read by LastTime, never directly.
void SetLastTime(float seconds) {
    MaskedTime = std::bit_cast<std::uint32_t>(seconds) ^ TimeMask;
}

// Stops at the limits of an int instead of wrapping, since a total read from the preferences may
// already be near them.
void Raise(int& total, int amount) {
    total = SaturatingAdd(total, amount);
}

// For totals that don't wait for the end of a run.
void CountAndStore(int& total, std::string_view key) {
    Raise(total, 1);
    SecurePrefs::SetInt(key, total);
}

} // namespace

float Stats::LastTime() {
    return std::bit_cast<float>(MaskedTime ^ TimeMask);
}

int Stats::TotalReward() {
    int sum = 0;
    // Summed with Raise because the totals together can pass the limit of an int even if each one
    // fits.
    for (const int total : {TotalDailyGift, TotalFreeGift, TotalLikeUs, TotalQuest, TotalVideoAd})
        Raise(sum, total);
    return sum;
}

void Stats::OnLaunch() {
    // Read first, so that the new launch continues the stored count: 4 becomes 5. GetFromDisk
    // leaves this total alone.
    TotalLaunch = SecurePrefs::GetInt(Keys::StatLaunch);
    CountAndStore(TotalLaunch, Keys::StatLaunch);
}

float Stats::StoredTime() {
    const float seconds = SecurePrefs::GetFloat(Keys::StatTime);
    // NaN fails both comparisons and so becomes 0 too. Let through, it would spoil every later
    // sum.
    return seconds >= 0 && seconds <= MostSeconds ? seconds : 0;
}

void Stats::GetFromDisk() {
    TotalJump = SecurePrefs::GetInt(Keys::StatJump);
    TotalKO = SecurePrefs::GetInt(Keys::StatKO);
    TotalRun = SecurePrefs::GetInt(Keys::StatRun);
    TotalTime = StoredTime();
    TotalVictory = SecurePrefs::GetInt(Keys::StatVictory);
    TotalVsWin = SecurePrefs::GetInt(Keys::StatVsWin);
    TotalDailyGift = SecurePrefs::GetInt(Keys::StatDailyGift);
    TotalFreeGift = SecurePrefs::GetInt(Keys::StatFreeGift);
    TotalLikeUs = SecurePrefs::GetInt(Keys::StatLikeUs);
    TotalQuest = SecurePrefs::GetInt(Keys::StatQuest);
    TotalRevive = SecurePrefs::GetInt(Keys::StatRevive);
    TotalVideoAd = SecurePrefs::GetInt(Keys::StatVideoAd);
    TotalShare = SecurePrefs::GetInt(Keys::StatShare);
    Log();
}

// Leaves out the totals that CountAndStore has already written.
void Stats::StoreToDisk() {
    SecurePrefs::SetInt(Keys::StatJump, TotalJump);
    SecurePrefs::SetInt(Keys::StatKO, TotalKO);
    SecurePrefs::SetInt(Keys::StatRun, TotalRun);
    SecurePrefs::SetFloat(Keys::StatTime, TotalTime);
    SecurePrefs::SetInt(Keys::StatVictory, TotalVictory);
    SecurePrefs::SetInt(Keys::StatVsWin, TotalVsWin);
}

void Stats::Log() {
    LogWrap::LogFormat(LogCat::Game,
                       "All-time stats: Jump {0}, KO {1}, Run {2}, Time {3}, Victory {4}, Vs Win {5}\n"
                       "Last session: Jump {6}, KO {7}, Run {8}, Time {9}, Victory {10}",
                       TotalJump, TotalKO, TotalRun, TotalTime, TotalVictory, TotalVsWin, LastJump, LastKO, LastRun,
                       LastTime(), LastVictory);
}

void Stats::OnEnable() {
    Listen(EventManager::OnPlay, &Stats::OnPlay);
    Listen(EventManager::OnGame, &Stats::OnGame);
    Listen(EventManager::OnPause, &Stats::OnPause);
    Listen(EventManager::OnUnpause, &Stats::OnUnpause);
    Listen(EventManager::OnJump, &Stats::OnJump);
    Listen(EventManager::OnKnockout, &Stats::OnKnockout);
    Listen(EventManager::OnRevive, &Stats::OnRevive);
    Listen(EventManager::OnReward, &Stats::OnReward);
    Listen(EventManager::OnScore, &Stats::OnScore);
    Listen(EventManager::OnVictory, &Stats::OnVictory);
    Listen(EventManager::OnVsResult, &Stats::OnVsResult);
    Listen(EventManager::OnGameOver, &Stats::OnGameOver);
    Listen(EventManager::OnShareSocial, &Stats::OnShare);
}

// Adds frame by frame, so time spent paused or knocked out is left out simply by clearing the
// flag.
void Stats::OnFrame() {
    if (IsCountingTime)
        SetLastTime(LastTime() + Time::Delta());
}

// The time is not reset here but in OnGame, when the player takes control.
void Stats::OnPlay() {
    LastJump = LastKO = LastRun = LastVictory = 0;
}

void Stats::OnGame() {
    SetLastTime(0);
    IsCountingTime = true;
}

void Stats::OnUnpause(const UnpauseEventArgs& e) {
    // A pause can also end outside of play, for instance with the player knocked out, and the time
    // must not run on then.
    if (e.IsGameplay())
        IsCountingTime = true;
}

// A revive sets the flag again without clearing the time, so 40 seconds before it and 20 after
// make 60. One run can thus hold several knockouts.
void Stats::OnKnockout() {
    ++LastKO;
    IsCountingTime = false;
}

void Stats::OnReward(const RewardEventArgs& e) {
    // Ignores case, because events carry their sources in lower case while the names here are
    // mixed.
    const auto isFrom = [&e](const char* source) { return strcasecmp(e.Source.c_str(), source) == 0; };
    if (isFrom("DailyGift")) {
        CountAndStore(TotalDailyGift, Keys::StatDailyGift);
    } else if (isFrom("FreeGift")) {
        CountAndStore(TotalFreeGift, Keys::StatFreeGift);
        // Dividing by a double keeps fractions: 25 gifts report 2.5. The total is raised first, so
        // the report includes this gift.
        SocialManager::ReportAchievement(GPGSIds::achievement_supreme_gifts, TotalFreeGift / 10.0, true);
    } else if (isFrom("LikeUs")) {
        CountAndStore(TotalLikeUs, Keys::StatLikeUs);
    } else if (isFrom("Quest")) {
        CountAndStore(TotalQuest, Keys::StatQuest);
        SocialManager::ReportAchievement(GPGSIds::achievement_questing, 100, false);
        SocialManager::ReportAchievement(GPGSIds::achievement_supreme_questing, TotalQuest / 10.0, true);
    } else if (isFrom("ReviveMenu")) {
        CountAndStore(TotalRevive, Keys::StatRevive);
    } else if (isFrom("EarnCoins")) {
        CountAndStore(TotalVideoAd, Keys::StatVideoAd);
        SocialManager::ReportAchievement(GPGSIds::achievement_earner, 100, false);
        SocialManager::ReportAchievement(GPGSIds::achievement_supreme_earner, TotalVideoAd / 10.0, true);
    }
    // Reached for every source, even one that no branch knows. Revives are not part of the sum, so
    // they report an unchanged value.
    SocialManager::ReportAchievement(GPGSIds::achievement_supreme_rewards, TotalReward() / 50.0, true);
}

void Stats::OnScore(const ScoreEventArgs& e) {
    // Replaces the value rather than adding, as each event carries the whole score so far. The
    // last one before the game is over is what counts.
    LastRun = e.Score;
}

void Stats::OnVsResult(const VsResultEventArgs& e) {
    // Raised in memory only; StoreToDisk writes it when the game is over.
    if (e.WinnerId == Multiplayer::ActorId())
        Raise(TotalVsWin, 1);
}

// The order matters: the totals are complete before they are stored, and both are done before the
// event, so its handlers read final values.
void Stats::OnGameOver() {
    Raise(TotalJump, LastJump);
    Raise(TotalKO, LastKO);
    Raise(TotalRun, LastRun);
    TotalTime += LastTime();
    Raise(TotalVictory, LastVictory);
    StoreToDisk();
    Log();
    EventManager::FireStatsTotal();
}

void Stats::OnShare() {
    CountAndStore(TotalShare, Keys::StatShare);
    SocialManager::ReportAchievement(GPGSIds::achievement_supreme_share, TotalShare / 3.0, true);
}
