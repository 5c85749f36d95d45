/*
 * Runs a real endless course and watches it over time. StartStream sets the mode and the first
 * chunk before it activates the stream. One test compares object and heap counts after a short and
 * a long stretch of chunks, the other times a row of totems as they cross the track.
 */
#include "engine/core/Time.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/gameplay/obstacles/ObstacleLoop.h"
#include "support/GameTest.h"

#include <malloc.h>

namespace {

int CountObjects(const std::vector<SceneObject*>& objects) {
    int count = int(objects.size());
    for (const SceneObject* object : objects)
        count += CountObjects(object->Children());
    return count;
}

std::size_t BytesInUse() {
    // Large blocks are mapped separately by malloc and are missing from uordblks, so hblkhd is
    // added.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

class CourseContentTest : public GameTest {
protected:
    LevelStream& StartStream(ChunkRsc first) {
        StartUp();
        Settings::Mode = GameMode::Endless;
        auto& stream = Spawn<LevelStream>("Course");
        stream.ChunkDebug = first;
        stream.Activate();
        return stream;
    }
};

TEST_F(CourseContentTest, TwoHundredChunksLeaveObjectsAndMemoryFlat) {
    LevelStream& stream = StartStream(ChunkRsc::Blank);
    ResourceNames::Preload(ThemeRsc::Default);
    // It ends on blanks, so that what is alive afterwards is the same every time.
    const auto layAtLeast = [&](int chunks) {
        // The total is checked only before a full pass over the kinds, so more chunks than asked
        // for can be laid.
        for (const int end = LevelStream::ChunkTotal[0] + chunks; LevelStream::ChunkTotal[0] < end;)
            for (const ChunkRsc kind : EnumValues<ChunkRsc>())
                if (kind != ChunkRsc::ErrorNotSet) {
                    stream.LoadChunk(kind);
                    RunSeconds(0.5);
                }
        for (int blank = 0; blank < stream.ChunkLimit; ++blank)
            stream.LoadChunk(ChunkRsc::Blank);
        RunSeconds(5);
    };

    // The first stretch lets pools and caches fill up, so the baseline does not count what is
    // allocated once and kept.
    layAtLeast(60);
    const int objects = CountObjects(Scene::Roots());
    const std::size_t bytes = BytesInUse();
    layAtLeast(200);
    EXPECT_EQ(CountObjects(Scene::Roots()), objects);
    EXPECT_LT(BytesInUse(), bytes + 100'000);
}

TEST_F(CourseContentTest, AWaveOfTotemsCrossesTheTrackInOrderAtARunnersPace) {
    const LevelStream& stream = StartStream(ChunkRsc::TotemCascade);
    const auto totems = stream.GetChunks().front()->GetAllInChildren<ObstacleLoop>();
    const auto awaitCrossing = [&](int totem) {
        const SceneObject& object = totems[totem]->Owner();
        // A crossing goes from positive z to zero or below. Waiting for the positive side first
        // keeps a totem that is already across from counting at once.
        return RunUntil([&] { return object.Position().z > 0; }) && RunUntil([&] { return object.Position().z <= 0; });
    };

    // Late enough for any difference between their cycles to have added up.
    RunSeconds(30);
    ASSERT_TRUE(awaitCrossing(0));
    for (int totem = 1; totem < 5; ++totem) {
        const double before = Time::Now();
        ASSERT_TRUE(awaitCrossing(totem));
        const float distance = totems[totem]->Owner().Position().x - totems[totem - 1]->Owner().Position().x;
        // Totems 3 apart must cross about 1 second apart; anything from 0.86 to 1.2 seconds gives
        // a pace within the limits.
        EXPECT_NEAR(distance / (Time::Now() - before), 3, 0.5);
    }
}

} // namespace
