/*
 * Answers sign-in, achievement, leaderboard and saved-game requests from an SQLite file on this
 * machine. Requests are posted to the main thread, so their callbacks run after the call has
 * returned. Loads and saved-game calls are built on `Report`, which checks the player and the
 * store and runs the job through `Attempt`, where a database error becomes a plain failure.
 * `SignInTo` opens the store and sets the user, so a sign-in has to succeed before other requests
 * can.
 */
#include "engine/core/Application.h"
#include "engine/core/Config.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/MainThread.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "platform/Faults.h"
#include "platform/JsonFile.h"
#include "platform/gameservices/ServicesStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

std::vector<CatalogueEntry> ReadCatalogue(const char* group) {
    Json catalogue = Json::parse(Application::ReadAsset("GameServices.json"));
    std::vector<CatalogueEntry> entries;
    for (const auto& entry : catalogue[group].items())
        entries.push_back({entry.key(), entry.value()["title"], entry.value()["description"],
                           entry.value().value("goal", 0), entry.value().value("tier", "")});
    return entries;
}

bool Lists(const std::vector<CatalogueEntry>& catalogue, const std::string& id) {
    return std::ranges::find(catalogue, id, &CatalogueEntry::Id) != catalogue.end();
}

class LocalGameServices final : public GameServices, SavedGames {
public:
    void Initialise(bool savedGames) override { SavesEnabled = savedGames; }

    void SignIn(Done done) override {
        // The count of sign-outs is copied now and compared when the task runs. If it is 2 here
        // and `SignOut` makes it 3 in between, `allowed` is false, the file is not opened and
        // `done` gets false.
        MainThread::Post([this, done, signOuts = SignOuts] {
            const std::string account = Config::Text("gameServices.account");
            const bool allowed = signOuts == SignOuts && !account.empty();
            done(allowed && Attempt(Fault::SignIn, [&] { SignInTo(account); }));
        });
    }

    void SignOut() override {
        // Leaves the store open. A request posted earlier has its own copy of the user and still
        // runs for that account.
        User.reset();
        ++SignOuts;
    }

    const std::optional<UserProfile>& LocalUser() const override { return User; }

    /// Those who share a file count as friends.
    void LoadFriends(Loaded<UserProfile> loaded) override {
        Load(Fault::Users, loaded, [this](const std::string& user) { return Store->OtherUsers(user); });
    }

    void LoadUsers(std::vector<std::string> userIds, Loaded<UserProfile> loaded) override {
        Load(Fault::Users, loaded, [this, userIds](const std::string&) { return Store->Users(userIds); });
    }

    const std::vector<CatalogueEntry>& AchievementCatalogue() const override { return Achievements; }

    void LoadAchievements(Loaded<Achievement> loaded) override {
        Load(Fault::Achievements, loaded, [this](const std::string& user) { return Store->Achievements(user); });
    }

    void ReportProgress(std::string achievementId, double percent, Done done) override {
        // SQLite stores a NaN as NULL, which the percent column refuses, and an infinite percent
        // could never be raised again, so neither gets to the store.
        Report(Fault::Achievements, Lists(Achievements, achievementId) && std::isfinite(percent), done,
               [=, this](const std::string& user) { Store->RaiseProgress(user, achievementId, percent); });
    }

    void ShowAchievements() override { Show(AchievementsScreen); }

    const std::vector<CatalogueEntry>& LeaderboardCatalogue() const override { return Boards; }

    void ReportScore(std::string boardId, std::int64_t score, Done done) override {
        Report(Fault::Scores, Lists(Boards, boardId), done,
               [=, this](const std::string& user) { Store->RaiseScore(user, boardId, score); });
    }

    void LoadScoresAroundPlayer(std::string boardId, int rows, Loaded<BoardScore> loaded) override {
        Load(Fault::Scores, loaded, [=, this](const std::string& user) -> std::optional<std::vector<BoardScore>> {
            const std::vector<BoardScore> own = Store->ScoresOfUser(boardId, user);
            if (own.empty())
                return std::nullopt;
            // With rank 10 and 5 rows this asks for places from 10 - 2 = 8, so 8 to 12. With rank
            // 1 it asks from -1, which the query answers with places 1 to 5.
            return Store->ScoresByRank(boardId, own.front().Rank - rows / 2, rows);
        });
    }

    void LoadScoresOfUser(std::string boardId, std::string userId, Loaded<BoardScore> loaded) override {
        Load(Fault::Scores, loaded, [=, this](const std::string&) { return Store->ScoresOfUser(boardId, userId); });
    }

    void LoadScoresByRank(std::string boardId, int firstRank, int rows, Loaded<BoardScore> loaded) override {
        Load(Fault::Scores, loaded,
             [=, this](const std::string&) { return Store->ScoresByRank(boardId, firstRank, rows); });
    }

    void ShowLeaderboards() override { Show(LeaderboardsScreen); }

    SavedGames& Saves() override { return *this; }

private:
    using Job = std::function<void(const std::string& userId)>;

    void Open(std::string name, Described opened) override {
        OnSaves<SavedGameMetadata>(Fault::OpenSavedGame, name, opened, [=, this](const std::string& user, auto& game) {
            game = Store->Describe(user, name);
            return SavedGameStatus::Success;
        });
    }

    void Read(SavedGameMetadata game, std::function<void(SavedGameStatus, Data)> read) override {
        // Goes by name alone, so it yields the data stored now, even if that is newer than the
        // revision in `game`.
        OnSaves<Data>(Fault::ReadSavedGame, game.Name, read, [=, this](const std::string& user, Data& data) {
            data = Store->Read(user, game.Name);
            return SavedGameStatus::Success;
        });
    }

    void Commit(SavedGameMetadata game, SavedGameUpdate update, Data data, Described written) override {
        OnSaves<SavedGameMetadata>(Fault::WriteSavedGame, game.Name, written,
                                   [=, this](const std::string& user, auto& stored) {
                                       const bool kept = Store->Write(user, game, update, data);
                                       // Described after the write whatever its outcome, so on a
                                       // conflict the caller gets the played time and revision of
                                       // the version that stayed.
                                       stored = Store->Describe(user, game.Name);
                                       return kept ? SavedGameStatus::Success : SavedGameStatus::Conflict;
                                   });
    }

    void Delete(SavedGameMetadata game) override {
        Report(
            Fault::WriteSavedGame, SavesEnabled, [](bool) {},
            [=, this](const std::string& user) { Store->Delete(user, game.Name); });
    }

    /// A file found damaged as the player signs in is kept aside, with what SQLite left beside it, and a new one is
    /// begun: one damaged file must not keep the player from signing in for good.
    void SignInTo(const std::string& account) {
        try {
            // `emplace` destroys the former store first, so if opening fails, `Store` is empty
            // while `User` may still hold the earlier player.
            Store.emplace(Path);
            User = Store->Account(account);
        } catch (const Database::Error& error) {
            // A file that is merely busy or out of reach may work later, so it is not set aside
            // and the sign-in just fails.
            if (!error.Damaged)
                throw;
            // The error may have come from `Account`, with the file open; it has to be closed
            // before the rename, which Windows may otherwise refuse.
            Store.reset();
            const std::filesystem::path aside = FreeAsideName(Path);
            std::error_code failed;
            std::filesystem::rename(Path, aside, failed);
            if (failed)
                throw;
            // Any of these may not exist, so a failed rename is ignored. A log left under the old
            // name could be taken for the new file's.
            for (const char* beside : {"-journal", "-wal", "-shm"})
                std::filesystem::rename(Path.string() + beside, aside.string() + beside, failed);
            Console::Warning(
                fmt::format("Game services could not use {} ({}); it is kept as {}, and a new one is begun.",
                            Path.string(), error.what(), aside.filename().string()));
            Store.emplace(Path);
            User = Store->Account(account);
        }
    }

    template <class Work>
    bool Attempt(Fault fault, Work work) {
        // A fault that is set answers before `work` has touched anything. Below, only database
        // errors turn into false; others pass through to the caller.
        if (Faults::Has(fault))
            return false;
        try {
            work();
            return true;
        } catch (const Database::Error& error) {
            Console::Warning(fmt::format("Game services cannot use {}: {}", Path.string(), error.what()));
            return false;
        }
    }

    /// Runs `job` in the next frame for whoever is signed in now.
    void Report(Fault fault, bool valid, Done done, Job job) {
        // `user` and `valid` are fixed at the call, but `Store` is looked at when the task runs,
        // since a failed sign-in in between may have emptied it. The task holds a bare `this`, so
        // the service has to outlive it.
        MainThread::Post(
            [=, this, user = User] { done(valid && user && Store && Attempt(fault, [&] { job(user->Id); })); });
    }

    template <class T, class Query>
    void Load(Fault fault, Loaded<T> loaded, Query query) {
        // `Report` passes on only a bool, so the job and the callback share this. It stays empty
        // if the job is skipped or throws, which is how a failure reaches `loaded`.
        const auto answer = std::make_shared<std::optional<std::vector<T>>>();
        Report(
            fault, true, [=](bool) { loaded(std::move(*answer)); },
            [=](const std::string& user) { *answer = query(user); });
    }

    template <class T, class Query>
    void OnSaves(Fault fault, const std::string& name, std::function<void(SavedGameStatus, T)> reply, Query query) {
        const bool valid = SavesEnabled && !name.empty();
        // Stands unless the query runs to its end and replaces it. Signed in with an empty name
        // gives `BadInputError`; a database error leaves `InternalError`; without a user the name
        // does not matter.
        const SavedGameStatus failure = !User    ? SavedGameStatus::AuthenticationError
                                        : !valid ? SavedGameStatus::BadInputError
                                                 : SavedGameStatus::InternalError;
        const auto answer = std::make_shared<std::pair<SavedGameStatus, T>>(failure, T());
        Report(
            fault, valid, [=](bool) { reply(answer->first, std::move(answer->second)); },
            [=](const std::string& user) { answer->first = query(user, answer->second); });
    }

    void Show(std::string_view path) {
        if (!User || Screen)
            return;
        if (const TemplatePtr screen = Resources::Load<Template>(path))
            Screen = screen->Instantiate();
        else
            Console::Error(fmt::format("The game services have no screen {}.", path));
    }

    const std::filesystem::path Path = Application::DataDir() / Config::Text("gameServices.file");
    // Constant, so the references that the catalogue getters hand out stay valid as long as the
    // service.
    const std::vector<CatalogueEntry> Achievements = ReadCatalogue("achievements");
    const std::vector<CatalogueEntry> Boards = ReadCatalogue("leaderboards");
    std::optional<ServicesStore> Store;
    std::optional<UserProfile> User;
    Ref<SceneObject> Screen;
    int SignOuts = 0;
    bool SavesEnabled = false;
};

} // namespace

std::unique_ptr<GameServices> GameServices::MakeLocal() {
    return std::make_unique<LocalGameServices>();
}
