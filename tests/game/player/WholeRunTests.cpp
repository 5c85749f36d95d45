/*
 * Plays the complete game with its real content by tapping, holding and letting go, and watches
 * what the player would see: animation states, cameras, the ragdoll and the menus. Boot comes
 * first, then RunOn picks the kind of course and starts a run, and the HoldUntil helpers run the
 * avatar until something happens. The last test plays in two processes, to prove that the best
 * score survives a new launch.
 */
#include "content/motion/Climb.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/foundation/currency/Shields.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/gameplay/knockout/Revive.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerMovement.h"
#include "game/gameplay/player/PlayerRagdoll.h"
#include "game/gameplay/score/Score3d.h"
#include "game/menus/MainCanvas.h"
#include "game/rewards/avatars/AvatarPanel.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"
#include "support/OwnProcess.h"

namespace {

/// The whole game with its real content, played by holding and letting go.
class WholeRunTest : public GameTest {
protected:
    // The avatar is looked up again at every call, since a restart can replace it. One has to
    // exist, because the result is dereferenced.
    static SceneObject& Avatar() { return *Scene::FindWithTag(Tags::Player); }
    static float X() { return Avatar().Position().x; }
    static PlayerMovement& Movement() { return *Avatar().Get<PlayerMovement>(); }
    static PlayerRagdoll& Ragdoll() { return *Avatar().Get<PlayerRagdoll>(); }
    static bool Shows(std::string_view state) { return Avatar().Get<Animator>()->IsInState(AnimatorHash(state)); }

    // Affects streams with Id 0 alone. It can also be called during a run, to change what is laid
    // further ahead.
    static void LayOnly(ChunkRsc kind) {
        for (LevelStream* stream : Scene::FindAll<LevelStream>())
            if (stream->Id == 0)
                stream->ChunkDebug = kind;
    }

    void RunOn(ChunkRsc kind) {
        // Set before the run starts, so that the course begins with this kind.
        LayOnly(kind);
        StartRun();
    }

    void HoldUntil(const std::function<bool()>& condition) {
        Hold();
        const bool reached = RunUntil(condition, 120);
        // Lets go before the assertion, which returns from this helper on failure and would
        // otherwise leave the input held. It ends the helper but not the calling test.
        Release();
        ASSERT_TRUE(reached);
    }

    void HoldUntilKnockedOut() {
        HoldUntil([] { return Ragdoll().IsRagdolled(); });
    }
};

TEST_F(WholeRunTest, TheToysWobbleToAStopAfterADragEitherWay) {
    Boot();
    const Vector2 middle = Screen::Size() / 2.f;
    for (const float direction : {-1.f, 1.f}) {
        const EventSpy stops(EventManager::OnDragStop);
        // Drags across 80% of half the screen, once to either side. Letting go must not count as a
        // stop: that event comes within the next three seconds, as the toys settle.
        Drag(middle, middle + Vector2{direction * middle.x * 0.8f, 0});
        EXPECT_EQ(stops.Count(), 0);
        RunSeconds(3);
        EXPECT_GT(stops.Count(), 0);
        for (const AvatarPuppet& puppet : Scene::Find<AvatarPanel>()->Row())
            EXPECT_TRUE(puppet.Anim->IsInState(AnimatorHash("Idle")));
    }
}

TEST_F(WholeRunTest, TheIntroHandsTheAvatarAndTheViewOverWithoutAJump) {
    Boot();
    ChooseMode(GameMode::Endless);
    Tap("BtnPlay");
    // The tag is checked first, because Shows dereferences the avatar.
    ASSERT_TRUE(RunUntil([] { return Scene::FindWithTag(Tags::Player) && Shows("Intro"); }));
    Vector3 avatar{};
    Quaternion facing = NoRotation;
    Vector3 eye{};
    ASSERT_TRUE(RunUntil([&] {
        // Returns before the values are overwritten on the first frame of play, so they describe
        // the last frame of the intro. A jump at the handover would show as a gap between them and
        // the running camera.
        if (MainCanvas::IsGameplay())
            return true;
        avatar = Avatar().Position();
        eye = Camera::Main()->Owner().Position();
        facing = Camera::Main()->Owner().Rotation();
        return false;
    }));

    EXPECT_LT(distance(avatar, Player::StartPos), 0.15f);
    const SceneObject& runCamera = Camera::Main()->Owner();
    EXPECT_EQ(runCamera.Tag, Tags::PlayerCamera);
    EXPECT_LT(distance(eye, runCamera.Position()), 0.15f);
    EXPECT_LT(Angle(facing, runCamera.Rotation()), 1);
}

TEST_F(WholeRunTest, HoldingRunsEvenThroughACheerAndLettingGoStops) {
    Boot();
    RunOn(ChunkRsc::Blank);
    RunSeconds(2);
    EXPECT_TRUE(Shows("Idle"));

    float from = X();
    Hold();
    RunSeconds(1);
    EXPECT_TRUE(Shows("Run"));
    Movement().Cheer();
    RunSeconds(1);
    EXPECT_TRUE(Movement().IsCheering());
    // One second of running and one of cheering have to cover the full distance of two seconds, so
    // a cheer costs no speed.
    EXPECT_NEAR(X() - from, 2 * PlayerMovement::RunSpeedNorm, 0.15f);

    Release();
    // Allows a moment for stopping. After that the position must not change at all, hence the
    // exact comparison.
    RunSeconds(0.1);
    from = X();
    RunSeconds(2);
    EXPECT_EQ(X(), from);
    EXPECT_TRUE(Shows("Idle"));
}

TEST_F(WholeRunTest, AJumpPassesThroughItsPosesAndAClimbEndsStandingOnTheLedge) {
    Boot();
    RunOn(ChunkRsc::Blank);
    RunSeconds(2);
    Movement().Jump(1);
    // The states have to come in this order, each within a second of the one before.
    for (const char* state : {"Jump", "Fall", "Land", "Idle"})
        ASSERT_TRUE(RunUntil([=] { return Shows(state); }, 1)) << state;

    const Vector3 foot = Avatar().Position();
    auto& ledge = Spawn<BoxCollider>("Ledge");
    ledge.Owner().SetLayer(Layers::Ground);
    // The box begins 0.3 ahead of the foot (centre 1.3, half width 1) and its top is exactly
    // ClimbRise above it. ClimbReach is a plain forward distance here, unlike the vector in
    // PlayerTest.
    ledge.Size = {2, ClimbRise, 2};
    ledge.Centre = foot + Vector3{1.3f, ClimbRise / 2, 0};
    Movement().Climb();
    RunSeconds(2);
    EXPECT_LT(distance(Avatar().Position(), foot + Vector3{ClimbReach, ClimbRise, 0}), 0.05f);
    // The ledge ends 2.3 ahead, so being past 3 and below 0.1 means the avatar has run off it and
    // landed.
    HoldUntil([&] { return X() > foot.x + 3 && Avatar().Position().y < 0.1f; });
}

TEST_F(WholeRunTest, AHitThrowsADizzyRagdollInSlowMotion) {
    Boot();
    RunOn(ChunkRsc::PendulumRun);
    HoldUntilKnockedOut();
    const SceneObject& hips = *Ragdoll().GetRagdollRoot();
    const Vector3 struck = hips.Position();
    EXPECT_EQ(Time::Scale, 0.5f);
    EXPECT_TRUE(Scene::FindNamed("KnockoutHit"));
    EXPECT_TRUE(hips.Descendant("Dizzy"));
    EXPECT_EQ(Camera::Main()->Owner().Tag, Tags::KnockoutCamera);

    float mostTilt = 0;
    // Looks at the ragdoll on every check until normal speed returns. The head may never be 0.45
    // or more from the hips, and the largest tilt is kept, because the body may have rolled
    // upright again by the end.
    ASSERT_TRUE(RunUntil([&] {
        mostTilt = std::max(mostTilt, Angle(hips.Rotation() * Axis::Up, Axis::Up));
        EXPECT_LT(distance(hips.Position(), hips.Descendant("Head")->Position()), 0.45f) << "pulled apart";
        return Time::Scale == 1;
    }));
    EXPECT_GT(distance(hips.Position(), struck), 1);
    EXPECT_GT(mostTilt, 60);
    WaitFor("BtnRestart");
}

TEST_F(WholeRunTest, AShieldBurstsTheObstacleAndTheRunGoesOn) {
    Boot();
    Shields::Add(1);
    RunOn(ChunkRsc::Crushers);
    // The shield is spent when the run starts, not when it takes the hit.
    EXPECT_EQ(Shields::Total, 0);
    ASSERT_TRUE(Avatar().Descendant("Bubble"));

    const EventSpy consumed(EventManager::OnShieldConsumed);
    std::vector<Ref<SceneObject>> obstacles;
    HoldUntil([&] {
        // Renews the list until the shield is used up, so it holds the obstacles that stood just
        // before the hit. The references do not keep them alive, so exactly one must have turned
        // null a frame later.
        if (consumed.Count() == 0) {
            const auto standing = Scene::FindAllWithTag(Tags::Obstacle);
            obstacles.assign(standing.begin(), standing.end());
        }
        return consumed.Count() > 0;
    });
    RunFrames();
    EXPECT_EQ(std::ranges::count_if(obstacles, [](const auto& obstacle) { return !obstacle; }), 1);
    EXPECT_TRUE(Scene::FindNamed("ObstacleBurst"));
    EXPECT_FALSE(Avatar().Descendant("Bubble"));
    EXPECT_FALSE(Ragdoll().IsRagdolled());

    const float from = X();
    HoldUntil([=] { return X() > from + 1; });
}

TEST_F(WholeRunTest, AReviveResumesAtTheMarkerForOneShieldHoweverOftenItIsTapped) {
    Boot();
    Shields::Add(3);
    EventManager::FireShield(ShieldEventArgs(false));
    // Only some long runs of a practised player are offered one.
    for (int run = 0; run < 30 && !FindUi("ReviveMenu"); ++run) {
        if (run > 0)
            Restart();
        // A blank course brings the avatar safely past 15, and crushers are then laid to end the
        // run. If the restart button appears instead of the menu, the loop tries again.
        RunOn(ChunkRsc::Blank);
        HoldUntil([] { return X() > 15; });
        LayOnly(ChunkRsc::Crushers);
        HoldUntilKnockedOut();
        ASSERT_TRUE(RunUntil([] { return FindUi("ReviveMenu") || FindUi("BtnRestart"); }));
    }
    const float knockedOutAt = X();
    const int stock = Shields::Total;
    const EventSpy revives(EventManager::OnRevive);
    const EventSpy gameOvers(EventManager::OnGameOver);

    Tap("ReviveMenu/BtnShield");
    // The second tap goes to the button's position and Escape follows at once, while the menu is
    // closing. Neither may spend another shield or end the game.
    TapAt(FindUi("ReviveMenu/BtnShield")->Position());
    PressKey(Key::Escape);
    ASSERT_TRUE(RunUntil([&] { return revives.Count() > 0; }));
    EXPECT_LT(distance(Avatar().Position(), Revive::Pos), 0.1f);
    EXPECT_GT(X(), 15);
    // The marker lies behind the place of the knockout, but beyond the 15 reached on the blank
    // course.
    EXPECT_LT(X(), knockedOutAt);

    const float from = X();
    HoldUntil([=] { return X() > from + 1; });
    EXPECT_FALSE(Avatar().Descendant("Dizzy"));
    EXPECT_EQ(Camera::Main()->Owner().Tag, Tags::PlayerCamera);
    // Counted after the avatar has run on, so that a late second payment, revive or game over
    // would be caught as well.
    EXPECT_EQ(Shields::Total, stock - 1);
    EXPECT_EQ(revives.Count(), 1);
    EXPECT_EQ(gameOvers.Count(), 0);
}

/// Starts no engine by itself, so that a process of its own can have played on the data folder first.
class RelaunchTest : public WholeRunTest {
protected:
    // Replaces the inherited setup with nothing. PlayUntil starts the engine instead, in whichever
    // process calls it.
    void SetUp() override {}

    void PlayUntil(float x) {
        StartEngine();
        Boot();
        RunOn(ChunkRsc::Blank);
        HoldUntil([=] { return X() > x; });
    }
};

TEST_F(RelaunchTest, TheBestScoreIsMarkedOnTheCourseAtTheNextLaunch) {
    // The first run happens in a separate process, so static state cannot carry the score over and
    // it has to come from disk. This has to finish before the second PlayUntil starts an engine
    // here.
    InOwnProcess([this] {
        PlayUntil(14.1f);
        EndRun();
        StopEngine();
    });

    PlayUntil(1);
    const std::vector<Score3d*> markers = Scene::FindAll<Score3d>();
    // An assertion, since front() on an empty list would be undefined.
    ASSERT_EQ(markers.size(), 1u);
    // 14.1 is stored as the whole number 14, which gives the marker both its exact position and
    // its text.
    EXPECT_EQ(markers.front()->Owner().Position().x, 14);
    EXPECT_EQ(markers.front()->TxtScore->Value, "Best 14");
}

} // namespace
