/*
 * Turns game events into achievement progress. The event handlers compare a figure with its goals
 * and pass what is reached to ReportAchievement, which lets through only a rise on an entry that
 * is still incomplete in the Achievements map. LoadAchievements fills that map after sign-in, and
 * UpdateAchievement raises an entry once the service has confirmed the report. Handlers can
 * therefore award the same ID on event after event without keeping track of it.
 */
#include "BrambleFramework/logging/LogWrap.h"
#include "game/foundation/Stats.h"
#include "game/foundation/events/EventArgs.h"
#include "game/foundation/resources/CourseRsc.h"
#include "game/gameplay/score/Score.h"
#include "game/services/social/SocialManager.h"

#include <strings.h>

namespace {

/// An achievement, and the figure that earns it.
struct Tier {
    double Goal;
    GPGSIds::Id Id;
};

void Award(GPGSIds::Id id) {
    SocialManager::ReportAchievement(id, SocialManager::ProgressComplete, false);
}

// Awards each tier reached and not just the highest, so a player who jumps past several goals at
// once misses none. With goals 10, 100 and 1000, a figure of 150 awards two.
void AwardReached(double figure, std::initializer_list<Tier> tiers) {
    for (const Tier& tier : tiers)
        if (figure >= tier.Goal)
            Award(tier.Id);
}

} // namespace

void SocialManager::LoadAchievements() {
    // Emptied at once, so a report made before the service answers finds no entry and is dropped.
    Achievements.clear();
    GameServices::Get().LoadAchievements([](const auto& loaded) {
        // Starting from nothing does no harm after a failure, as the service never lowers progress.
        Achievements.clear();
        if (loaded)
            for (const Achievement& achievement : *loaded)
                Achievements[achievement.Id] = achievement;
        else
            LogWrap::LogError("Failed to load achievements");
        FillAchievements();
        LogAchievements();
    });
}

void SocialManager::FillAchievements() {
    // try_emplace leaves loaded entries alone and adds the others at ProgressReveal, since
    // IsIncomplete turns away an ID that has no entry.
    for (const GPGSIds::Id id : GPGSIds::Achievements)
        Achievements.try_emplace(id, Achievement{id, ProgressReveal, {}});
}

void SocialManager::LogAchievements() {
    if (Achievements.empty())
        return LogWrap::LogError("No achievements found");
    LogWrap entry(LogCat::Game);
    entry.AppendFormat("Found {0} achievements:", Achievements.size());
    for (const auto& [id, achievement] : Achievements)
        entry.AppendFormat("\n ID {0}, Completed {1}, {2}%, Last Reported Date {3}", id, achievement.Completed(),
                           achievement.Percent, achievement.LastReported);
    entry.Output();
}

// False for an unknown ID as well as for a finished one.
bool SocialManager::IsIncomplete(const std::string& achievementID) {
    const auto found = Achievements.find(achievementID);
    return found != Achievements.end() && found->second.Percent < ProgressComplete;
}

void SocialManager::ReportAchievement(const std::string& achievementID, double progress, bool convertToPercent) {
    // A fraction of 0.25 becomes 25; a figure that is a percentage already, as from Award, passes
    // unchanged.
    const double percent = convertToPercent ? progress * 100 : progress;
    // IsIncomplete has to come first: it proves that the entry exists, so the lookup by [] at the
    // end cannot insert one. A report equal to the stored percent is turned away too.
    if (!IsIncomplete(achievementID) || !IsAuth() || percent <= Achievements[achievementID].Percent)
        return;
    // Signed in where the services are not supported, progress is kept in the map alone.
    if (!IsSupported())
        return UpdateAchievement(achievementID, percent);

    // The ID and percent are captured by value because the answer may come after this call has
    // returned. A failure leaves the map as it was, so a later event can report the same progress
    // again.
    GameServices::Get().ReportProgress(achievementID, percent, [=](bool success) {
        if (success)
            UpdateAchievement(achievementID, percent);
        else
            LogWrap::LogErrorFormat("Failed to set achievement ID {0} to progress {1}%", achievementID, percent);
    });
}

void SocialManager::UpdateAchievement(const std::string& achievementID, double progress) {
    if (const auto found = Achievements.find(achievementID); found != Achievements.end())
        found->second.Percent = progress;
    LogWrap::LogFormat(LogCat::Game, "Set achievement ID {0} to progress {1}% was successful", achievementID, progress);
}

void SocialManager::OnChallenge(const ChallengeEventArgs& e) {
    if (e.Type != Chal::Complete)
        return;
    // The level number serves as the score on the board and as the figure for the tiers.
    ReportLeaderboard(GPGSIds::leaderboard_season_5__challenge_mode, e.LogicalLevelId);
    AwardReached(e.LogicalLevelId, {{50, GPGSIds::achievement_challenger},
                                    {250, GPGSIds::achievement_supreme_challenger},
                                    {1000, GPGSIds::achievement_ultimate_challenger}});
    // Makes the next OnRestart bring the cloud save up to date.
    IsProgressMade = true;
}

void SocialManager::OnKnockoutDetailed(const KnockoutEventArgs& e) {
    const auto isBy = [&e](ObstacleRsc obstacle) {
        return strcasecmp(e.Source.c_str(), ToString(obstacle).c_str()) == 0;
    };
    if (isBy(ObstacleRsc::Crusher))
        Award(GPGSIds::achievement_my_first_crush);
    else if (isBy(ObstacleRsc::BigBall))
        Award(GPGSIds::achievement_big_balls);
}

void SocialManager::OnScore(const ScoreEventArgs& e) {
    if (!Score::ModeValid())
        return;
    // An exact match, and apart from the tiers below: a score of 100 awards
    // achievement_perfect_100 here and then the 25 and 100 tiers.
    if (e.Score == 100)
        Award(GPGSIds::achievement_perfect_100);
    else if (e.Score == 10)
        Award(GPGSIds::achievement_perfect_10);
    AwardReached(e.Score, {{25, GPGSIds::achievement_high_score_25},
                           {100, GPGSIds::achievement_high_score_100},
                           {200, GPGSIds::achievement_high_score_200}});
}

void SocialManager::OnStatsTotal() {
    AwardReached(Stats::TotalRun, {{1000, GPGSIds::achievement_runner},
                                   {5000, GPGSIds::achievement_supreme_runner},
                                   {10000, GPGSIds::achievement_ultimate_runner}});
    AwardReached(Stats::TotalVictory, {{10, GPGSIds::achievement_victor},
                                       {100, GPGSIds::achievement_supreme_victor},
                                       {1000, GPGSIds::achievement_ultimate_victor}});
    AwardReached(Stats::TotalTime, {{1000, GPGSIds::achievement_survivor},
                                    {5000, GPGSIds::achievement_supreme_survivor},
                                    {10000, GPGSIds::achievement_ultimate_survivor}});
    AwardReached(Stats::TotalVsWin, {{1, GPGSIds::achievement_battler},
                                     {10, GPGSIds::achievement_supreme_battler},
                                     {100, GPGSIds::achievement_ultimate_battler}});
}
