/*
 * Keeps the quest in static state, draws it, counts its progress from game events and stores it.
 * Init restores it from the preferences or clears it, and Refresh draws a new one when none runs.
 * Either way SetFixedDetails subscribes the one handler that fits the goal, and its events go
 * through Advance until the target is reached. Steps in between change memory alone; the disk
 * follows on restart, on quitting and in Clear.
 */
#include "game/rewards/quests/QuestTracker.h"

#include "BrambleFramework/crypto/SecurePrefs.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Numbers.h"
#include "engine/math/Random.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaturatingAdd.h"
#include "game/foundation/events/EventManager.h"
#include "game/rewards/incentives/Incentive.h"

#include <algorithm>

namespace {

/// How a quest of one goal is drawn.
struct GoalRule {
    const char* TextKey;
    int Min, Max; ///< Of the target before rounding, without `Max`.
    int Step;     ///< The target is raised to a multiple of this.
    float CoinsEach;
};

/// In the order of `QuestGoal`.
constexpr std::array<GoalRule, 4> Rules{{
    {"QJump", 6, 30, 5, 5},
    {"QKO", 3, 6, 1, 25},
    {"QRun", 51, 300, 50, 0.5f},
    {"QVictory", 5, 16, 1, 10},
}};

constexpr std::array StoredKeys{Keys::QuestGoal, Keys::QuestProgress, Keys::QuestTarget, Keys::QuestReward};

} // namespace

void QuestTracker::Init() {
    GetFromDisk();
    EventManager::OnRestart.Subscribe(&StoreToDisk);
    EventManager::OnQuit.Subscribe(&StoreToDisk);
}

void QuestTracker::GetFromDisk() {
    Goal = QuestGoal(SecurePrefs::GetInt(Keys::QuestGoal));
    // A partial record is dropped whole. The goal must also be a known one, because it is used as
    // an index into Rules.
    if (IsDefined(Goal) && std::ranges::all_of(StoredKeys, Prefs::HasKey)) {
        Progress = SecurePrefs::GetInt(Keys::QuestProgress);
        Target = SecurePrefs::GetInt(Keys::QuestTarget);
        RewardAmt = SecurePrefs::GetInt(Keys::QuestReward);
        SetFixedDetails();
    } else {
        Clear();
    }
    Log();
}

void QuestTracker::StoreToDisk() {
    SecurePrefs::SetInt(Keys::QuestGoal, int(Goal));
    SecurePrefs::SetInt(Keys::QuestProgress, Progress);
    SecurePrefs::SetInt(Keys::QuestTarget, Target);
    SecurePrefs::SetInt(Keys::QuestReward, RewardAmt);
}

void QuestTracker::Clear() {
    StopCounting();
    Goal = QuestGoal::Jump;
    TextKey.clear();
    Progress = -1;
    Target = RewardAmt = 0;
    // Stored at once, so that the preferences do not keep a quest that was already paid.
    StoreToDisk();
}

void QuestTracker::Refresh() {
    // A finished but unclaimed quest still has a target above 0, so it is kept too.
    if (IsActive())
        return;
    Goal = QuestGoal(Random::Shared().Range(0, int(Rules.size())));
    Progress = 0;
    SetRandomDetails();
    SetFixedDetails();
    Log();
}

void QuestTracker::SetRandomDetails() {
    const GoalRule& rule = Rules[int(Goal)];
    // For Run, a draw of 120 becomes a target of 150, worth 75 coins before their own rounding.
    // The lowest draw, 51, already gives 100.
    Target = Util::RoundUp(Random::Shared().Range(rule.Min, rule.Max), rule.Step);
    RewardAmt = Util::RoundUp(int(float(Target) * rule.CoinsEach), Incentive::CoinRounding);
}

void QuestTracker::SetFixedDetails() {
    TextKey = Rules[int(Goal)].TextKey;
    // Dropping the handlers first keeps a repeated call from leaving two subscribed, which would
    // count each event twice or count for an old goal.
    StopCounting();
    if (!IsActive() || IsComplete())
        return;
    switch (Goal) {
    case QuestGoal::Jump:
        return EventManager::OnJump.Subscribe(&OnJump);
    case QuestGoal::KO:
        return EventManager::OnKnockout.Subscribe(&OnKO);
    case QuestGoal::Run:
        return EventManager::OnScore.Subscribe(&OnScore);
    case QuestGoal::Victory:
        return EventManager::OnVictory.Subscribe(&OnVictory);
    }
}

void QuestTracker::StopCounting() {
    EventManager::OnJump.Unsubscribe(&OnJump);
    EventManager::OnKnockout.Unsubscribe(&OnKO);
    EventManager::OnScore.Unsubscribe(&OnScore);
    EventManager::OnVictory.Unsubscribe(&OnVictory);
}

void QuestTracker::OnScore(const ScoreEventArgs& e) {
    // Adds the event's whole score, where the other goals count 1 an event.
    Advance(e.Score);
}

void QuestTracker::Advance(int amount) {
    Progress = SaturatingAdd(Progress, amount);
    if (!IsComplete())
        return;
    // Nothing more is counted once the target is met, and the excess is cut: 320 of 300 reads as
    // 300/300.
    StopCounting();
    ClampProgress();
}

void QuestTracker::ClampProgress() {
    Progress = std::min(Progress, Target);
}

std::string QuestTracker::Status() {
    return Format("{0}/{1}", Progress, Target);
}

void QuestTracker::Log() {
    LogWrap::LogFormat(LogCat::Game, "Quest: Goal '{0}', Status {1}, RewardAmt {2}, TextKey '{3}'", Goal, Status(),
                       RewardAmt, TextKey);
}
