/*
 * Lays courses chunk by chunk and checks which kinds come, how hard they are, what is removed and
 * whether a seed repeats the result. The fixture registers a stub for each chunk kind, 10 long,
 * with a gate near its start that asks for the next chunk when the player passes. Tests either run
 * an avatar through these gates or fire the chunk event themselves. FirePlay has to come first, as
 * it lays the first chunk, and FireRestart clears the course again.
 */
#include "content/Curves.h"
#include "engine/particles/ParticleSystem.h"
#include "game/challenge/Challenge.h"
#include "game/course/CourseTest.h"
#include "game/foundation/currency/Coins.h"
#include "game/gameplay/course/Celebration.h"
#include "game/gameplay/course/Chunk.h"
#include "game/gameplay/course/Difficulty.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/gameplay/course/LoadTrigger.h"
#include "game/gameplay/course/StartingArea.h"
#include "game/gameplay/course/spawning/ChunkPickup.h"
#include "game/gameplay/course/spawning/Pickup.h"
#include "game/gameplay/course/spawning/SpawnObstacle.h"
#include "game/gameplay/obstacles/MoverLoop.h"

#include <set>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StreamTest : public CourseTest {
protected:
    void SetUp() override {
        CourseTest::SetUp();
        for (const ChunkRsc rsc : EnumValues<ChunkRsc>())
            Define(rsc, [rsc](SceneObject& root) { BuildChunk(root, rsc); });
        Define(ObstacleRsc::Crusher, [](SceneObject& root) {
            auto& loop = root.Add<MoverLoop>();
            loop.RscMesh = ObstacleRsc::Crusher;
            loop.Curve = Curves::LoopSine();
            loop.CycleMin = 2;
        });
        Course = &Spawn<LevelStream>("Course");
        // The number is how many chunks must have been laid before the kind may come, so 0 admits
        // it from the start.
        Course->ChunkRscs = {{ChunkRsc::Blank, 0}};
    }

    /// Ten long. All but the blank kind spawn obstacles beside the track and end in a celebration.
    static void BuildChunk(SceneObject& root, ChunkRsc rsc) {
        auto& chunk = root.Add<Chunk>();
        chunk.RscMesh = rsc;
        chunk.Endpoint = root.AddChild("Endpoint", {10, 0, 0});
        // With the default width of 0.5, the gate spans 0.75 to 1.25 from the start of its chunk.
        SceneObject& gate = root.AddChild("Load", {1, 0, 0});
        AddVolume(gate);
        gate.Add<LoadTrigger>();
        if (rsc == ChunkRsc::Blank)
            return;

        root.Add<Celebration>();
        root.Add<ChunkPickup>().Rsc = PickupRsc::Shield;
        SceneObject& spawner = root.AddChild("Spawner", {5, 0, 5});
        AddVolume(spawner, {4, 0, 1});
        auto& point = spawner.Add<SpawnObstacle>();
        point.Rsc = ObstacleRsc::Crusher;
        point.ActivateOnLoad = true;
        // Only the upper bound is set, so the number of crushers is left to a draw, one of those
        // the seed test has to find repeated.
        point.NumMax = 3;
        point.PoolSize = 4;
    }

    // The argument matters: 0 lays a chunk, while the first test fires 1 and expects none.
    static void LayNext() { EventManager::FireChunk(ChunkEventArgs(0)); }
    // Needs a course with at least one chunk, since back() on an empty container is undefined.
    // Call it after FirePlay.
    const std::string& Newest() const { return Course->GetChunks().back()->Name; }

    LevelStream* Course = nullptr;
};

} // namespace

TEST_F(StreamTest, ThePlayerDrawsTheCourseAlongAndARestartClearsIt) {
    auto& area = Spawn<StartingArea>();
    SceneObject& title = SceneObject::Create("Title");
    area.MainOnly = {title};
    area.PfbStartingArea = Template::Make("Platform", [](SceneObject&) {});
    Course->DefaultEndpoint = {2, 0, 0};
    const auto starts = [&] {
        std::vector<float> xs;
        for (const SceneObject* chunk : Named("Blank"))
            xs.push_back(chunk->Position().x);
        return xs;
    };

    EventManager::FirePlay();
    EventManager::FireChunk(ChunkEventArgs(1));
    // The rival passes the first gate, at x 3, without laying anything.
    RunTo(Avatar({}, Tags::PlrBot), 5);
    EXPECT_THAT(starts(), ElementsAre(2));
    EXPECT_FALSE(title.IsActive());
    EXPECT_EQ(Named("Platform").size(), 1u);

    SceneObject& player = Avatar({});
    RunTo(player, 25);
    // The player crosses the gates at 3, 13 and 23, which adds chunks at 12, 22 and 32. The first
    // one, at 2, has been removed by then, yet the total still counts it.
    EXPECT_THAT(starts(), ElementsAre(12, 22, 32));
    EXPECT_EQ(Difficulty::ChunkTotal(), 4);
    EventManager::FireRevive();
    // From 21 the player crosses the gate at 23 a second time. It has been used, so the revive
    // must not bring another chunk.
    player.SetPosition({21, 0, 0});
    RunTo(player, 25);
    EXPECT_EQ(Difficulty::ChunkTotal(), 4);

    EventManager::FireRestart();
    RunFrames();
    EXPECT_TRUE(starts().empty() && Named("CourseEndpoint").empty() && Named("Platform").empty());
    EXPECT_TRUE(title.IsActive());
    EventManager::FirePlay();
    EXPECT_THAT(starts(), ElementsAre(2));
    EXPECT_EQ(Difficulty::ChunkTotal(), 1);
}

TEST_F(StreamTest, KindsAndDifficultyUnlockWithTheChunksLaid) {
    Course->ChunkRscs = {{ChunkRsc::Short, 1}, {ChunkRsc::Wheels, 5}};
    // No kind is allowed with 0 chunks laid, so the stream reports it and falls back to Crushers.
    EventManager::FirePlay();
    EXPECT_EQ(Newest(), "Crushers");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("requirement for current chunks = 0")));

    std::set<std::string> late;
    // n is the number of the chunk being laid. Wheels needs 5 before it, so the sixth is the first
    // that may be of that kind.
    for (int n = 2; n <= 30; ++n) {
        LayNext();
        EXPECT_EQ(Difficulty::Curr(), n <= 3 ? Diff::Easy : n <= 6 ? Diff::Med : Diff::Hard) << n;
        if (n <= 5)
            EXPECT_EQ(Newest(), "Short");
        else
            late.insert(Newest());
    }
    EXPECT_THAT(late, ElementsAre("Short", "Wheels"));
}

TEST_F(StreamTest, TheCampaignDictatesChunksAndOnlyItsGoalBeatsTheOverride) {
    Settings::Mode = GameMode::Challenge;
    Challenge::Reset();
    // Reading the first chunk moves the campaign on, so it is reset again before the stream asks
    // for the same one.
    const ChunkRsc first = Challenge::NextChunk();
    Challenge::Reset();
    EventManager::FirePlay();
    EXPECT_EQ(Newest(), ToString(first));

    Course->ChunkDebug = ChunkRsc::Sliders;
    std::set<std::string> laid;
    for (int n = 0; n < 12; ++n) {
        LayNext();
        laid.insert(Newest());
        EXPECT_EQ(Difficulty::Curr(), Challenge::CurrDiff());
    }
    // Twelve more chunks reach the campaign's goal, which is laid in spite of the override; the
    // chunks around it are all Sliders. A set lists its names in alphabetical order.
    EXPECT_THAT(laid, ElementsAre("ChallengeWin", "Sliders"));
}

TEST_F(StreamTest, DrawsLeanWithTheDifficulty) {
    struct Row {
        Diff Level;
        std::set<int> High, Low;
        float HighFrom, HighTo;
    };
    // Whole numbers leave out the upper bound, so 1 to 4 yields 1, 2 or 3. An easy high draw stays
    // at 1 and a hard one takes 2 or 3; low draws do the reverse.
    for (const Row& row : {Row{Diff::Easy, {1}, {2, 3}, 2, 3},
                           {Diff::Med, {1, 2, 3}, {1, 2, 3}, 2, 4},
                           {Diff::Hard, {2, 3}, {1}, 3, 4}}) {
        std::set<int> high, low;
        std::set<float> floats;
        for (int i = 0; i < 300; ++i) {
            high.insert(Difficulty::RandHigh(1, 4, row.Level));
            low.insert(Difficulty::RandLow(1, 4, row.Level));
            floats.insert(Difficulty::RandHigh(2.f, 4.f, row.Level));
            // 6 is the sum of the bounds 2 and 4, so the subtraction mirrors a low draw into the
            // range of the high ones. An easy low draw of 3.5 becomes 2.5, and one pair of limits
            // checks both functions.
            floats.insert(6 - Difficulty::RandLow(2.f, 4.f, row.Level));
        }
        EXPECT_EQ(high, row.High);
        EXPECT_EQ(low, row.Low);
        EXPECT_NEAR(*floats.begin(), row.HighFrom, 0.05f);
        EXPECT_NEAR(*floats.rbegin(), row.HighTo, 0.05f);
    }
}

TEST_F(StreamTest, AChunkEndsInACelebration) {
    Course->ChunkRscs = {{ChunkRsc::Short, 0}};
    EventManager::FirePlay();
    std::vector<float> lifetimes;
    for (const SceneObject* fire : Named("FireCalm"))
        lifetimes.push_back(fire->Get<ParticleSystem>()->LifetimeMultiplier);
    // The fires come in pairs of equal lifetime, listed in the order they were created.
    EXPECT_THAT(lifetimes, ElementsAre(1, 1, 1.5f, 1.5f, 3, 3));

    const EventSpy cheers(EventManager::OnVictory);
    const int coins = Coins::Total;
    SceneObject& player = Avatar({});
    // A stop short of the celebration shows that entering the chunk is not enough to set off the
    // cheer.
    RunTo(player, 3.6f);
    EXPECT_EQ(cheers.Count(), 0);
    RunTo(player, 9);
    EXPECT_EQ(cheers.Count(), 1);
    EXPECT_EQ(Coins::Total, coins + Coins::Mult());
}

TEST_F(StreamTest, EqualSeedsGiveEqualCoursesHoweverTheLayingFallsAmongTheFrames) {
    Course->ChunkRscs = {{ChunkRsc::Short, 0}, {ChunkRsc::Wheels, 0}, {ChunkRsc::Sliders, 0}};
    // High enough that none of the three chunks is removed before the comparison.
    Course->ChunkLimit = 10;
    const auto lay = [&](int seed, int framesApart) {
        Random::Shared().Seed(seed);
        EventManager::FirePlay();
        // Three chunks share one difficulty.
        for (int n = 1; n < 3; ++n) {
            // A pool of four fills by one object a frame. At 0 or 2 frames apart the next chunk
            // arrives while the last pool is still filling, at 30 long after it is full; the draws
            // must come out the same.
            RunFrames(framesApart);
            LayNext();
        }
        RunFrames(10);
        // The next number of the generator is part of the result, so equal courses must also have
        // used up equally many draws. A multiset ignores the order of creation, which may differ
        // with the timing, but keeps duplicates.
        std::multiset<std::string> course{std::to_string(Random::Shared().Next())};
        for (const auto& chunk : Course->GetChunks())
            course.insert(Format("{0} {1}", *chunk, chunk->Position().x));
        for (const MoverLoop* loop : Scene::FindAll<MoverLoop>())
            course.insert(Format("{0} {1} {2}", loop->Owner().Position().x, loop->GetCycleTime(),
                                 loop->Owner().GetInChildren<Pickup>() != nullptr));
        // Clears the course so that the next call starts from nothing.
        EventManager::FireRestart();
        RunFrames();
        return course;
    };
    const auto expected = lay(5, 30);
    // One generator number and three chunks make 4, so 7 asks for at least three crushers and
    // keeps the comparisons from passing on a bare course.
    EXPECT_GE(expected.size(), 7u);
    EXPECT_EQ(lay(5, 0), expected);
    EXPECT_EQ(lay(5, 2), expected);
    EXPECT_NE(lay(6, 30), expected);
}

TEST_F(StreamTest, TwoHundredChunksLeaveNothingBehind) {
    Course->ChunkRscs = {{ChunkRsc::Short, 0}};
    const std::size_t before = Object::LiveCount();
    EventManager::FirePlay();
    for (int n = 0; n < 200; ++n) {
        // Gaps of 0 to 7 frames mean that some chunks are laid, and older ones removed, while
        // pools are still filling.
        RunFrames(n % 8);
        LayNext();
    }
    EventManager::FireRestart();
    RunFrames();
    // Counted before the first chunk was laid, so the restart has to free chunks, pooled obstacles
    // and effects alike.
    EXPECT_EQ(Object::LiveCount(), before);
}
