/*
 * Runs royale games on a course of one chosen chunk kind and watches the rivals from outside, by
 * searching the scene for PlayerBot objects again and again. StartOn fixes the course before the
 * run starts.
 */
#include "game/gameplay/Layers.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/modes/royale/BotManager.h"
#include "game/modes/royale/BotRagdoll.h"
#include "game/modes/royale/PlayerBot.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

#include <set>

namespace {

class RoyaleTest : public GameTest {
protected:
    // The order matters: Boot creates the streams, and the kind must be set before StartRun uses
    // them.
    void StartOn(ChunkRsc kind, GameMode mode = GameMode::Royale) {
        Boot();
        for (LevelStream* stream : Scene::FindAll<LevelStream>())
            if (stream->Id == 0)
                stream->ChunkDebug = kind;
        StartRun(mode);
    }

    static std::vector<PlayerBot*> Bots() { return Scene::FindAll<PlayerBot>(); }
};

} // namespace

TEST_F(RoyaleTest, OtherModesHaveNoRivals) {
    StartOn(ChunkRsc::Blank, GameMode::Endless);
    RunSeconds(3);
    EXPECT_TRUE(Bots().empty());
}

TEST_F(RoyaleTest, RivalsOfManyKindsComeToTheLimitsAndNoneFallsForEver) {
    EventSpy removed(EventManager::OnKnockoutBot);
    StartOn(ChunkRsc::Blank);
    std::set<std::string> names;
    std::set<const AvatarDef*> kinds;
    std::size_t most = 0;
    // 300 steps of a quarter second, 75 seconds in all. Sampling often catches both the peak
    // number and rivals that live briefly.
    for (int tick = 0; tick < 4 * 75; ++tick) {
        RunSeconds(0.25);
        most = std::max(most, Bots().size());
        for (const PlayerBot* bot : Bots()) {
            names.insert(bot->Owner().Name);
            kinds.insert(bot->Definition);
        }
    }
    EXPECT_EQ(most, std::size_t(BotManager::BotCapacity));
    EXPECT_GT(kinds.size(), 8u);
    EXPECT_TRUE(Bots().empty()) << "all ran off the end of the laid course, and no more came";
    // Each rival ever seen must be reported removed exactly once. Names stand for rivals here, so
    // the check relies on their being distinct.
    EXPECT_EQ(std::size_t(removed.Count()), names.size());
    EXPECT_TRUE(Settings::IsGameplay());
}

TEST_F(RoyaleTest, RivalsJumpAndTumbleWhileTheCameraKeepsToThePlayer) {
    StartOn(ChunkRsc::PendulumHop);
    // Returns a condition that searches the scene afresh on each call, because rivals come and go
    // while RunUntil waits.
    const auto anyBot = [](auto condition) { return [=] { return std::ranges::any_of(Bots(), condition); }; };
    EXPECT_TRUE(RunUntil(anyBot([](PlayerBot* bot) { return bot->Owner().Position().y > 0.7f; }), 20));
    ASSERT_TRUE(
        RunUntil(anyBot([](PlayerBot* bot) { return bot->Owner().Get<PlayerRagdollBase>()->IsRagdolled(); }), 30));

    EndRun();
    const SceneObject& camera = *Scene::FindWithTag(Tags::KnockoutCamera);
    // The camera is measured against the ragdoll's root, where the fallen body is.
    const SceneObject& player = *Scene::FindWithTag<PlayerRagdollBase>(Tags::Player)->GetRagdollRoot();
    EXPECT_LT(Angle(camera.Forward(), player.Position() - camera.Position()), 2);

    Restart();
    EXPECT_TRUE(Bots().empty());
}
