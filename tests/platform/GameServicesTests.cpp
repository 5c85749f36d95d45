#include "engine/core/Files.h"
#include "platform/Faults.h"
#include "platform/gameservices/Database.h"
#include "platform/gameservices/GameServices.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const std::string Board = "leaderboard_endless_mode__high_score";
const std::string Runner = "achievement_runner";

class GameServicesTest : public EngineTest {
protected:
    void SetUp() override {}

    /// Starts the game afresh, as another phone would, and signs in.
    bool StartAs(std::string_view account) {
        StopEngine();
        GameServices::Install({});
        Configure(fmt::format(R"({{"gameServices": {{"file": "{}", "account": "{}"}}}})", File.string(), account));
        StartEngine();
        Services().Initialise(true);
        return Ask<bool>([](auto done) { Services().SignIn(done); });
    }

    static GameServices& Services() { return GameServices::Get(); }

    /// Makes a request, and checks that it is answered in the next frame and not before.
    template <class Answer>
    Answer Ask(auto request) {
        std::optional<Answer> answer;
        request([&](auto... parts) { answer.emplace(parts...); });
        EXPECT_FALSE(answer);
        RunFrames();
        return answer.value();
    }

    bool Post(std::int64_t score, const std::string& board = Board) {
        return Ask<bool>([&](auto done) { Services().ReportScore(board, score, done); });
    }

    std::vector<std::string> Rivals() {
        const auto scores = Ask<std::optional<std::vector<BoardScore>>>(
            [](auto loaded) { Services().LoadScoresAroundPlayer(Board, 3, loaded); });
        std::vector<std::string> rows;
        for (const BoardScore& score : scores.value_or(std::vector<BoardScore>())) {
            const auto users = Ask<std::optional<std::vector<UserProfile>>>(
                [&](auto loaded) { Services().LoadUsers({score.UserId}, loaded); });
            rows.push_back(fmt::format("{}. {} {}", score.Rank, score.FormattedValue, users.value().at(0).Name));
        }
        return rows;
    }

    using Described = std::pair<SavedGameStatus, SavedGameMetadata>;
    Described Open() {
        return Ask<Described>([](auto opened) { Services().Saves().Open("Slot", opened); });
    }
    SavedGameStatus Commit(SavedGameMetadata game, SavedGameUpdate update, SavedGames::Data data) {
        return Ask<Described>([&](auto done) { Services().Saves().Commit(game, update, data, done); }).first;
    }
    SavedGames::Data Read() {
        const SavedGameMetadata game = Open().second;
        return Ask<std::pair<SavedGameStatus, SavedGames::Data>>(
                   [&](auto read) { Services().Saves().Read(game, read); })
            .second;
    }

    const std::filesystem::path File = Temp.Path() / "shared.db";
};

TEST_F(GameServicesTest, AchievementsOnlyGoUpAndBelongToTheAccount) {
    const auto report = [&](const std::string& id, double percent) {
        return Ask<bool>([&](auto done) { Services().ReportProgress(id, percent, done); });
    };
    const auto load = [&] {
        return Ask<std::optional<std::vector<Achievement>>>([](auto loaded) { Services().LoadAchievements(loaded); });
    };
    ASSERT_TRUE(StartAs("Ann"));
    EXPECT_EQ(Services().AchievementCatalogue().size(), 38u);
    EXPECT_TRUE(report(Runner, 800) && report(Runner, 40));
    EXPECT_FALSE(report("achievement_unknown", 100));
    Services().SignOut();
    EXPECT_FALSE(report(Runner, 900) || load());

    ASSERT_TRUE(StartAs("Bob"));
    EXPECT_THAT(load().value(), testing::IsEmpty());
    ASSERT_TRUE(StartAs("Ann"));
    EXPECT_THAT(load().value(), ElementsAre(testing::Field(&Achievement::Percent, 800)));
}

TEST_F(GameServicesTest, BoardsRankEachPlayersBest) {
    const std::pair<const char*, int> players[] = {{"Ann", 1200}, {"Bob", 50}, {"Cy'); --", 50}, {"Di", 7}, {"Ed", 3}};
    for (const auto& [name, score] : players) {
        ASSERT_TRUE(StartAs(name));
        EXPECT_THAT(Rivals(), testing::IsEmpty());
        EXPECT_TRUE(Post(score) && Post(score - 1));
    }
    EXPECT_TRUE(Post(9999, "leaderboard_scream_mode__high_score"));
    EXPECT_THAT(Rivals(), ElementsAre("4. 7 Di", "5. 3 Ed"));
    Post(50);
    EXPECT_THAT(Rivals(), ElementsAre("3. 50 Cy'); --", "4. 50 Ed", "5. 7 Di"));
    Post(2000);
    EXPECT_THAT(Rivals(), ElementsAre("1. 2,000 Ed", "2. 1,200 Ann", "3. 50 Bob"));
}

TEST_F(GameServicesTest, SavedGamesFollowTheAccountAndTheLongestPlayedWinsAConflict) {
    ASSERT_TRUE(StartAs("Ann"));
    const SavedGameMetadata fresh = Open().second;
    EXPECT_FALSE(fresh.Description || fresh.CoverImageUrl);
    EXPECT_EQ(Commit(fresh, {100, "Progress", {{9}}}, {1, 0, 2}), SavedGameStatus::Success);
    EXPECT_EQ(Commit(fresh, {99}, {3}), SavedGameStatus::Conflict);

    ASSERT_TRUE(StartAs("Bob"));
    EXPECT_THAT(Read(), testing::IsEmpty());
    ASSERT_TRUE(StartAs("Ann"));
    EXPECT_THAT(Read(), ElementsAre(1, 0, 2));
    EXPECT_EQ(Commit(Open().second, {5}, {4}), SavedGameStatus::Success)
        << "a new phone that has read the last version";
    EXPECT_EQ(Commit(fresh, {6}, {5}), SavedGameStatus::Success);

    const SavedGameMetadata kept = Open().second;
    EXPECT_EQ(kept.Description, "Progress");
    EXPECT_TRUE(kept.CoverImageUrl);
    Faults::Set(Fault::WriteSavedGame);
    EXPECT_EQ(Commit(kept, {7}, {6}), SavedGameStatus::InternalError);
    Faults::Set(Fault::WriteSavedGame, false);
    EXPECT_THAT(Read(), ElementsAre(5));
    Services().Saves().Delete(kept);
    EXPECT_THAT(Read(), testing::IsEmpty());
}

TEST_F(GameServicesTest, ADamagedFileIsKeptAsideAndALockedOneIsALoggedFailure) {
    const std::string damaged(4096, 'x');
    ASSERT_FALSE(WriteFile(File, damaged));
    EXPECT_TRUE(StartAs("Ann"));
    EXPECT_THAT(
        TakeLog(Console::Level::Warning),
        ElementsAre(HasSubstr(fmt::format("not a database); it is kept as {}.unreadable-1, and a new one is begun",
                                          File.filename().string()))));
    EXPECT_EQ(ReadFile(File.string() + ".unreadable-1"), damaged);
    EXPECT_TRUE(Post(1));
    ASSERT_TRUE(StartAs("Ann"));
    EXPECT_THAT(TakeLog(Console::Level::Warning), ElementsAre());

    // Damage within its data, found only as the account is looked up, is the same.
    {
        std::string inner = ReadFile(File).value();
        ASSERT_GE(inner.size(), 8192u);
        inner.replace(4096, 4096, std::string(4096, '\xA5'));
        ASSERT_FALSE(WriteFile(File, inner));
    }
    EXPECT_TRUE(StartAs("Ann"));
    EXPECT_THAT(TakeLog(Console::Level::Warning),
                ElementsAre(HasSubstr(fmt::format("it is kept as {}.unreadable-2", File.filename().string()))));

    // A folder in its place, which no fault of the file's own explains, is kept aside too.
    remove(File);
    create_directory(File);
    EXPECT_TRUE(StartAs("Ann"));
    EXPECT_TRUE(std::filesystem::is_directory(File.string() + ".unreadable-3"));
    EXPECT_THAT(TakeLog(Console::Level::Warning), ElementsAre(HasSubstr("it is a folder, not a file")));

    ASSERT_TRUE(StartAs("Ann"));
    Database other(File);
    other.Run("BEGIN EXCLUSIVE");
    EXPECT_FALSE(Post(1));
    EXPECT_THAT(TakeLog(Console::Level::Warning), ElementsAre(HasSubstr("locked")));
    other.Run("ROLLBACK");
    EXPECT_TRUE(Post(1));
}

} // namespace
