/*
 * Plays real runs in the main scene and checks the dangers and the scenery of the course: water, a
 * rival left beyond the track, fog distance and the foe. StartOnPlainTrack swaps the course for
 * blank chunks, after which a test moves or steers a figure and waits, with a time limit, for what
 * must follow. Knockouts are observed through an EventSpy on the detailed knockout event.
 */
#include "content/course/kit/TrackModels.h"
#include "engine/math/Random.h"
#include "engine/render/Atmosphere.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/course/Chunk.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/gameplay/player/PlayerRagdollBase.h"
#include "game/gameplay/player/PlayerShield.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

namespace {

class WorldTest : public GameTest {
protected:
    // Boots only when the main scene is not already current, so a test can call it again after a
    // restart. The chunk choice is set before the run starts.
    void StartOnPlainTrack(GameMode mode = GameMode::Endless) {
        if (Scene::CurrentName() != "Main")
            Boot();
        Scene::FindNamed("Course")->Get<LevelStream>()->ChunkDebug = ChunkRsc::Blank;
        StartRun(mode);
    }

    static SceneObject& Avatar() { return *Scene::FindWithTag(Tags::Player); }

    static float HipHeight(const SceneObject& avatar) {
        return avatar.Get<PlayerRagdollBase>()->GetRagdollRoot()->Position().y;
    }
};

TEST_F(WorldTest, TheWaterKnocksOutThroughAShieldAnywhereAndInEveryRun) {
    EventSpy knockouts(EventManager::OnKnockoutDetailed);
    // The spy outlives the restart, so its count adds up over the runs: 1 after the first, 2 after
    // the second.
    for (int run = 0; const float x : {5000.f, 3.f}) {
        SCOPED_TRACE(x);
        StartOnPlainTrack();
        Avatar().Get<PlayerShield>()->Activate();
        Avatar().SetPosition({x, 0, 3});
        ASSERT_TRUE(RunUntil([] { return Scene::FindNamed("Splash"); }, 2));
        ASSERT_EQ(knockouts.Count(), ++run);
        EXPECT_EQ(knockouts.Last().Source, "background");

        WaitFor("BtnRestart");
        RunSeconds(3);
        EXPECT_NEAR(HipHeight(Avatar()), WaterLevel + 0.1f, 0.2f) << "the ragdoll should float in sight";
        Restart();
    }
}

TEST_F(WorldTest, ARivalBeyondTheLaidCourseIsKnockedOutAndRemoved) {
    StartOnPlainTrack(GameMode::Royale);
    Ref<SceneObject> rival;
    // The assignment keeps the rival that was found, and its truth value ends the wait.
    ASSERT_TRUE(RunUntil([&] { return bool(rival = Scene::FindWithTag(Tags::PlrBot)); }));
    rival->SetPosition({90, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return rival->Get<PlayerRagdollBase>()->IsRagdolled(); }, 2));
    // The reference turns false once the object it refers to is destroyed.
    EXPECT_TRUE(RunUntil([&] { return !rival; }, 15));
}

TEST_F(WorldTest, TheSceneryAlwaysReachesIntoTheFogAndLeavesTheSharedGeneratorAlone) {
    StartOnPlainTrack();
    // A copy of the generator's state; a draw from the shared one during the run would make the
    // comparison at the end fail.
    const Random before = Random::Shared();
    const auto& scenery = *Scene::FindNamed("Scenery")->Get<LevelStream>();
    Hold();
    // The wait ends either when the player has passed 220 or as soon as the scenery's end comes
    // nearer than the fog's. The check after it tells the two apart.
    ASSERT_TRUE(RunUntil(
        [&] {
            const float x = Avatar().Position().x;
            const float end = scenery.GetChunks().back()->Get<Chunk>()->Endpoint->Position().x;
            return x > 220 || end - x < Atmosphere::Current.FogEnd;
        },
        100));
    EXPECT_GT(Avatar().Position().x, 220);
    EXPECT_TRUE(Random::Shared() == before);
}

TEST_F(WorldTest, TheFoeComesWithItsEffectsAndStrikesAnIdler) {
    StartOnPlainTrack();
    EventSpy knockouts(EventManager::OnKnockoutDetailed);
    Hold();
    // The player first runs a little way and then lets go, so the foe meets a figure that has
    // stopped steering.
    ASSERT_TRUE(RunUntil([] { return Avatar().Position().x > 3; }));
    Release();
    ASSERT_TRUE(RunUntil([] { return Scene::FindNamed("FoeCharge"); }, 12));
    ASSERT_TRUE(RunUntil([] { return Scene::FindNamed("FoeExplode"); }, 4));
    ASSERT_EQ(knockouts.Count(), 1);
    EXPECT_EQ(knockouts.Last().Source, "foe");
}

} // namespace
