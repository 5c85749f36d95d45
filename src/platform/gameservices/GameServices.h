#pragma once

#include "platform/Service.h"
#include "platform/gameservices/SavedGames.h"

#include <cstdint>
#include <optional>
#include <vector>

struct UserProfile {
    std::string Id;
    std::string Name;
    bool Underage = false;
};

/// What one player has done towards one achievement.
struct Achievement {
    std::string Id;
    double Percent = 0;       ///< May be above 100.
    std::string LastReported; ///< As "2026-12-31T23:59:59Z"; empty if never.

    bool Completed() const { return Percent >= 100; }
};

/// An achievement or leaderboard as it is registered with the service.
struct CatalogueEntry {
    std::string Id;
    std::string Title; ///< Both are keys of texts, in which {0} is the goal and {1} the tier.
    std::string Description;
    int Goal = 0;
    std::string Tier; ///< Tells apart entries that share a title.
};

/// One player's best on a leaderboard.
struct BoardScore {
    int Rank = 0; ///< From 1, without ties: of two equal scores the earlier one leads.
    std::int64_t Value = 0;
    std::string FormattedValue;
    std::string UserId;
};

inline std::vector<std::string> UserIdsOf(const std::vector<BoardScore>& scores) {
    std::vector<std::string> ids;
    for (const BoardScore& score : scores)
        ids.push_back(score.UserId);
    return ids;
}

/// Sign-in, achievements, leaderboards and saved games. A load answers with nothing when it fails, and every request
/// fails while nobody is signed in.
class GameServices : public Service<GameServices> {
public:
    using Done = std::function<void(bool success)>;
    template <class T>
    using Loaded = std::function<void(std::optional<std::vector<T>>)>;

    /// The templates that the local service shows as its own screens.
    static constexpr std::string_view AchievementsScreen = "Services/Achievements";
    static constexpr std::string_view LeaderboardsScreen = "Services/Leaderboards";

    /// Keeps everything in the SQLite file "gameServices.file" and signs in as "gameServices.account". The
    /// achievements and boards are registered in assets/GameServices.json.
    static std::unique_ptr<GameServices> MakeLocal();

    /// Saved games fail unless they were enabled here.
    virtual void Initialise(bool savedGames) = 0;
    virtual void SignIn(Done done) = 0;
    /// Also makes a sign-in that is on its way fail.
    virtual void SignOut() = 0;
    /// Empty while nobody is signed in.
    virtual const std::optional<UserProfile>& LocalUser() const = 0;
    virtual void LoadFriends(Loaded<UserProfile> loaded) = 0;
    /// In the order asked for, without those that are unknown.
    virtual void LoadUsers(std::vector<std::string> userIds, Loaded<UserProfile> loaded) = 0;

    virtual const std::vector<CatalogueEntry>& AchievementCatalogue() const = 0;
    /// Only those that were ever reported.
    virtual void LoadAchievements(Loaded<Achievement> loaded) = 0;
    /// Progress never goes down.
    virtual void ReportProgress(std::string achievementId, double percent, Done done) = 0;
    virtual void ShowAchievements() = 0;

    virtual const std::vector<CatalogueEntry>& LeaderboardCatalogue() const = 0;
    /// The board keeps each player's highest.
    virtual void ReportScore(std::string boardId, std::int64_t score, Done done) = 0;
    /// Up to `rows` scores, beginning `rows` / 2 above the player's. Fails when the player has none.
    virtual void LoadScoresAroundPlayer(std::string boardId, int rows, Loaded<BoardScore> loaded) = 0;
    /// That user's score, or none.
    virtual void LoadScoresOfUser(std::string boardId, std::string userId, Loaded<BoardScore> loaded) = 0;
    virtual void LoadScoresByRank(std::string boardId, int firstRank, int rows, Loaded<BoardScore> loaded) = 0;
    virtual void ShowLeaderboards() = 0;

    virtual SavedGames& Saves() = 0;
};
