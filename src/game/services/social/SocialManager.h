#pragma once

#include "engine/scene/Ref.h"
#include "game/foundation/GameMode.h"
#include "game/services/social/GPGSIds.h"
#include "platform/gameservices/GameServices.h"

#include <map>

class ChallengeEventArgs;
class KnockoutEventArgs;
class SceneObject;
class ScoreEventArgs;

/// The game's side of the game services: sign-in, player names, achievements, leaderboards and the cloud save.
/// No operation fails towards its caller: a failure is logged and changes nothing.
class SocialManager {
public:
    using RowsHandler = std::function<void(const std::string& rows)>;

    static constexpr std::string_view PrefixAchievement = "achievement_";
    static constexpr std::string_view PrefixLeaderboard = "leaderboard_";
    static constexpr double ProgressReveal = 0; ///< Per cent, of an achievement that the service has no word of.
    static constexpr double ProgressComplete = 100;

    static constexpr const char* SaveFile = "Tumblerun001";
    static constexpr const char* SaveDesc = "Progress data for Tumblerun";
    static constexpr std::size_t AvLength = 64; ///< Bytes of the record: the owned avatars, lowest bit first.
    static constexpr std::size_t ChLength = 4;  ///< After them the levels won, little-endian.
    static constexpr std::size_t SaveLength = AvLength + ChLength;

    /// Only the first call does anything.
    static void Init();
    static bool IsSupported();
    static bool IsAuth();
    static void Authenticate();
    static void Signout();
    /// Switches automatic sign-in off if the last start never heard back from it.
    static void ValidateGpgs();
    static bool GetAutoSignIn();
    static void SetAutoSignIn(bool enable);
    static void LoadFriends();

    static int GenUserId();
    /// The signed-in player's name, or else the one made from this device's player number.
    static std::string GetUsername();
    static std::string GetLocName(int userId);

    static void LoadAchievements();
    /// Adds those that were never reported.
    static void FillAchievements();
    static void LogAchievements();
    static bool IsIncomplete(const std::string& achievementID);
    /// Dropped unless it raises a loaded, incomplete achievement. `convertToPercent` takes 1 for complete.
    static void ReportAchievement(const std::string& achievementID, double progress, bool convertToPercent);
    static void UpdateAchievement(const std::string& achievementID, double progress);
    static void ReportLeaderboard(const std::string& leaderboardID, std::int64_t score);
    /// Both sign in instead while nobody is signed in.
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();

    /// Royale, which posts nothing, reads the board of Endless. None for a value that is no mode.
    static GPGSIds::Id BoardOf(GameMode mode);
    /// Hands over the rows around the player on the current mode's board, if `uiObj` still exists by then.
    static void LoadCompetitors(Ref<SceneObject> uiObj, RowsHandler callback);

    /// The first synchronisation after a sign-in.
    static void SyncSavegames();
    static void DeleteSavegame();

private:
    static void OnAuthenticated(bool success);
    static void OnChallenge(const ChallengeEventArgs& e);
    static void OnKnockoutDetailed(const KnockoutEventArgs& e);
    static void OnScore(const ScoreEventArgs& e);
    static void OnStatsTotal();
    static void OnRestart();

    static void LoadCompetitors(const std::string& leaderboardID, int numEitherSide, Ref<SceneObject> uiObj,
                                RowsHandler callback);
    static void LoadCompetitors(std::vector<BoardScore> scores, Ref<SceneObject> uiObj, RowsHandler callback);

    static bool HasCloud() { return IsAuth() && IsSupported(); }
    /// Begins one cycle of open, read, merge and write.
    static void OpenSavedGame();
    static void OnSavedGameOpened(SavedGameStatus status, SavedGameMetadata metadata);
    static void OnSavedGameDataRead(SavedGameStatus status, const SavedGames::Data& bytes);
    static void Savegame();
    static void OnSavedGameWritten(SavedGameStatus status, const SavedGameMetadata& metadata);
    static void OnSavedGameOpenedForDelete(SavedGameStatus status, SavedGameMetadata metadata);

    static inline std::map<std::string, Achievement> Achievements;
    static inline bool IsInit = false;

    static inline bool IsSyncedSavegame = false; ///< A read has succeeded since the last sign-out.
    static inline bool IsProgressMade = false;   ///< Since the last synchronisation.
    static inline int AvatarsOwned = 0;          ///< At the last synchronisation.
    static inline SavedGames::Data SaveData;
    static inline SavedGameMetadata GameMetadata;
    static inline SavedGames::Data SaveIconBin;
};
