#pragma once

#include "platform/gameservices/Database.h"
#include "platform/gameservices/GameServices.h"

/// The tables of the local game services, for all accounts. Every failure is a `Database::Error`.
class ServicesStore {
public:
    explicit ServicesStore(const std::filesystem::path& path);

    /// Makes the account if it is new.
    UserProfile Account(const std::string& name);
    std::vector<UserProfile> OtherUsers(const std::string& userId);
    std::vector<UserProfile> Users(const std::vector<std::string>& userIds);

    std::vector<Achievement> Achievements(const std::string& userId);
    void RaiseProgress(const std::string& userId, const std::string& achievementId, double percent);

    void RaiseScore(const std::string& userId, const std::string& boardId, std::int64_t score);
    std::vector<BoardScore> ScoresOfUser(const std::string& boardId, const std::string& userId);
    std::vector<BoardScore> ScoresByRank(const std::string& boardId, int firstRank, int rows);

    SavedGameMetadata Describe(const std::string& userId, const std::string& name);
    SavedGames::Data Read(const std::string& userId, const std::string& name);
    /// False when a version that was written since, and played for longer, stays.
    bool Write(const std::string& userId, const SavedGameMetadata& game, const SavedGameUpdate& update,
               const SavedGames::Data& data);
    void Delete(const std::string& userId, const std::string& name);

private:
    Database File;
};
