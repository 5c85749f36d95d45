/*
 * Sends scores to the leaderboards and builds the text of the rows around the player.
 * LoadCompetitors works in three overloads: the first picks the board for the current mode, the
 * second fetches the scores, and the third looks up the names and hands the finished text to the
 * callback. The steps run in the service's callbacks, so what they need is captured by value. On a
 * failure or an empty result the chain ends with a log entry and the callback is not called.
 */
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Isolation.h"
#include "game/foundation/Settings.h"
#include "game/services/social/SocialManager.h"

#include <algorithm>

void SocialManager::ReportLeaderboard(const std::string& leaderboardID, std::int64_t score) {
    if (!IsAuth())
        return;
    const auto logResult = [=](bool success) {
        if (success)
            LogWrap::LogFormat(LogCat::Game, "Send leaderboard ID {0} the score {1} was successful", leaderboardID,
                               score);
        else
            LogWrap::LogErrorFormat("Failed to send leaderboard ID {0} the score {1}", leaderboardID, score);
    };
    // Where the services are not supported nothing is sent, and the score is only logged.
    if (IsSupported())
        GameServices::Get().ReportScore(leaderboardID, score, logResult);
    else
        logResult(true);
}

// Gives null for a value outside the listed modes, which LoadCompetitors logs as unhandled.
GPGSIds::Id SocialManager::BoardOf(GameMode mode) {
    switch (mode) {
    case GameMode::Challenge:
        return GPGSIds::leaderboard_season_5__challenge_mode;
    case GameMode::Versus:
        return GPGSIds::leaderboard_versus_mode__high_score;
    case GameMode::Scream:
        return GPGSIds::leaderboard_scream_mode__high_score;
    case GameMode::Endless:
    case GameMode::Royale:
        return GPGSIds::leaderboard_endless_mode__high_score;
    }
    return nullptr;
}

void SocialManager::LoadCompetitors(Ref<SceneObject> uiObj, RowsHandler callback) {
    constexpr int NumEitherSide = 2;
    if (!IsAuth())
        return;
    if (const GPGSIds::Id board = BoardOf(Settings::Mode))
        LoadCompetitors(board, NumEitherSide, uiObj, std::move(callback));
    else
        LogWrap::LogError("Unhandled game mode - could not load competitors");
}

void SocialManager::LoadCompetitors(const std::string& leaderboardID, int numEitherSide, Ref<SceneObject> uiObj,
                                    RowsHandler callback) {
    // The neighbours on both sides and the player: 2 * 2 + 1 = 5 rows.
    const int rows = 2 * numEitherSide + 1;
    // Makes the handler for either way of fetching the scores, differing only in the message
    // logged when none come back.
    const auto nameThemOrLog = [=](const char* failure) {
        return [=](std::optional<std::vector<BoardScore>> scores) {
            if (scores)
                LoadCompetitors(std::move(*scores), uiObj, callback);
            else
                LogWrap::Log(LogCat::Game, failure);
        };
    };

    if (Application::Platform() == Device::Android)
        return GameServices::Get().LoadScoresAroundPlayer(
            leaderboardID, rows,
            nameThemOrLog("Invalid or no data for competitors was returned - user may not have submitted a score yet"));

    // Elsewhere a board cannot be asked for the player's neighbours, so the player's rank is found first.
    const UserProfile user = *GameServices::Get().LocalUser();
    // The profile was copied above because this answer may come later. Reading it needs a
    // signed-in user, which the first overload has checked.
    GameServices::Get().LoadScoresOfUser(leaderboardID, user.Id, [=](const auto& own) {
        if (!own)
            return LogWrap::LogError("Failed to load user score");
        // An empty list is not an error: the player has no score on this board yet.
        if (own->empty())
            return LogWrap::LogFormat(LogCat::Game, "User {0} has not submitted a high score to leaderboard {1}",
                                      user.Name, leaderboardID);
        const BoardScore& score = own->front();
        LogWrap::LogFormat(LogCat::Game, "{0}. {1} {2} ({3})", score.Rank, score.FormattedValue, user.Name,
                           score.UserId);
        // Ranks start at 1. A player ranked 10th gets rows from 8 to 12; one ranked 2nd would
        // start at 0, so the start is held at 1 and the rows run from 1 to 5.
        GameServices::Get().LoadScoresByRank(leaderboardID, std::max(score.Rank - numEitherSide, 1), rows,
                                             nameThemOrLog("Failed to load competitors"));
    });
}

void SocialManager::LoadCompetitors(std::vector<BoardScore> scores, Ref<SceneObject> uiObj, RowsHandler callback) {
    if (scores.empty())
        return LogWrap::Log(LogCat::Game, "Invalid or no scores found for competitors");

    GameServices::Get().LoadUsers(UserIdsOf(scores), [=](const auto& users) {
        // Names are matched to scores by position, so a list of another length cannot be used.
        if (!users || users->size() != scores.size())
            return LogWrap::Log(LogCat::Game, "Invalid or no users found for competitors");
        std::string text;
        for (std::size_t row = 0; row < scores.size(); ++row)
            text += Format("{0}. {1} {2}{3}", scores[row].Rank, scores[row].FormattedValue,
                           Isolated((*users)[row].Name), row + 1 < scores.size() ? "\n" : "");
        // The panel may have gone while the requests ran, and the callback works on its members.
        if (uiObj)
            callback(text);
        LogWrap::Log(LogCat::Game, text);
    });
}
