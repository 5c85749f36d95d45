/*
 * Checks how the avatar moves, from finger input and jumps to climbing, aligning, the intro and
 * the tutorial, along with the camera and sounds that go with it. Tests start a run, give input or
 * call PlayerMovement directly, let a set time pass and then compare positions or event counts.
 * Distances work as speeds because the avatar runs along x, at 3 units per second in the default
 * mode.
 */
#include "engine/input/Input.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerAudio.h"
#include "game/gameplay/player/PlayerCamera.h"
#include "game/gameplay/player/PlayerIntro.h"
#include "game/gameplay/player/TutorialMove.h"
#include "game/player/PlayerTest.h"
#include "game/rewards/avatars/Avatars.h"

namespace {

class MovementTest : public PlayerTest {
protected:
    // Lets three frames pass so that a change of input has taken effect, then returns the mean
    // speed along x. An avatar that stands still gives exactly 0, which is why tests compare that
    // case without a tolerance.
    float SpeedOver(double seconds) {
        RunFrames(3);
        const float from = X();
        RunSeconds(seconds);
        return float((X() - from) / seconds);
    }

    // The returned reference turns false once the tutorial object is destroyed, and tests use that
    // to see whether it has ended.
    Ref<TutorialMove> ShowTutorial() {
        return Template("Tutorial",
                        [](SceneObject& root) {
                            root.Add<UiImage>();
                            root.Add<AudioSource>();
                            root.Add<TutorialMove>();
                        })
            .InstantiateAs<TutorialMove>();
    }
};

class PhoneMovementTest : public MovementTest {
protected:
    // Has to happen in the constructor, which GoogleTest runs before SetUp starts the engine.
    PhoneMovementTest() { Launch.Platform = Device::Android; }
};

} // namespace

TEST_F(PhoneMovementTest, ExactlyOneFingerRunsAndALightOneRunsSlowly) {
    StartRun();
    EXPECT_EQ(SpeedOver(0.5), 0);
    // The pressure limit lies between 0.15 and 0.16: at 0.16 the avatar runs at 3, at 0.15 it runs
    // at half that. A second finger stops it although the first is still down, and lifting the
    // second lets it run again.
    Input::FeedTouch(0, TouchPhase::Began, {100, 100}, 0.16f);
    EXPECT_NEAR(SpeedOver(1), 3, 0.02f);
    Input::FeedTouch(1, TouchPhase::Began, {200, 100});
    EXPECT_EQ(SpeedOver(0.5), 0);
    Input::FeedTouch(1, TouchPhase::Ended, {200, 100});
    Input::FeedTouch(0, TouchPhase::Moved, {101, 100}, 0.15f);
    RunFrames(2);
    EXPECT_NEAR(SpeedOver(1), 1.5f, 0.02f);

    // The finger is still down, but in this mode touch no longer moves the avatar.
    Settings::Mode = GameMode::Scream;
    EXPECT_EQ(SpeedOver(0.5), 0);
}

TEST_F(MovementTest, EveryJumpReachesTheSameHeightAndOnlyJumpsAreCounted) {
    StartRun();
    EventSpy jumps(EventManager::OnJump);
    EXPECT_TRUE(Movement().IsGrounded());
    auto& body = *Avatar->Get<RigidBody>();
    // The second case starts with a fall of 8 and a sideways drift of 3. Reaching the same 0.9
    // with z still at 0 shows that a jump replaces the old velocity instead of adding to it.
    for (const Vector3 velocity : {Vector3{}, Vector3{0, -8, 3}}) {
        body.SetVelocity(velocity);
        Movement().Jump(1);
        // The first frame with a downward velocity marks the top of the jump.
        ASSERT_TRUE(RunUntil([&] { return body.Velocity().y < 0; }));
        EXPECT_NEAR(body.Position().y, 0.9f, 0.03f);
        EXPECT_NEAR(body.Position().z, 0, 0.001f);
        EXPECT_FALSE(Movement().IsGrounded());
        RunSeconds(1);
    }
    Movement().DiveRoll();
    Movement().Bounce({0, 1, 0});
    // The loop accounts for two of the three, so just one of the two moves above counts as a jump.
    EXPECT_EQ(jumps.Count(), 3);
}

TEST_F(MovementTest, AClimbEndsInOnePlaceAtAnyFrameRateAndHandsTheBodyBack) {
    StartRun();
    auto& body = *Avatar->Get<RigidBody>();
    for (const float rate : {20.f, 60.f, 144.f}) {
        // A frame lasts from 50 ms down to about 7 ms, and the end point may not vary with it by
        // more than 0.005.
        FrameTime = 1 / rate;
        PutAt(10);
        Movement().Climb();
        // Input held during the climb must not push the avatar past the end point.
        Hold();
        ASSERT_TRUE(RunUntil([&] { return !body.IsKinematic(); }));
        // ClimbReach is in the avatar's axes and its forward z points along world x, so a climb
        // from x = 10 ends at x = 10.5 and y = 1.
        EXPECT_LT(distance(body.Position(), Vector3(10 + ClimbReach.z, ClimbReach.y, 0)), 0.005f) << rate;
        Release();
        RunSeconds(1);
        EXPECT_TRUE(Movement().IsGrounded());
    }
}

TEST_F(MovementTest, AlignsOntoAMovingMarkerAndRefusesNoDuration) {
    StartRun();
    SceneObject& marker = SceneObject::Create("Marker");
    // A duration of 0 is refused with a logged error, and no alignment starts.
    Movement().Align(marker, 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Cannot align actor with duration 0"));
    EXPECT_FALSE(Movement().IsAligning());

    marker.SetPose({0, 0, 1}, Euler(0, 60, 0));
    Movement().Align(marker, 0.5f);
    RunSeconds(0.3);
    // The marker moves 0.3 s into an alignment of 0.5 s. Ending on its new position shows that the
    // target is followed throughout and not captured at the start.
    marker.SetPosition({1, 0, 1});
    RunSeconds(0.3);
    EXPECT_LT(distance(Avatar->Position(), marker.Position()), 0.01f);
    EXPECT_LT(Angle(Avatar->Rotation(), marker.Rotation()), 0.1f);
}

TEST_F(MovementTest, TheIntroEndsInOneGameAtTheStartWhetherWatchedOrSkipped) {
    for (const bool skip : {false, true}) {
        EventSpy games(EventManager::OnGame);
        Play();
        EventManager::FireIntro();
        RunSeconds(3.3);
        EXPECT_EQ(games.Count(), 0);
        EXPECT_NEAR(X(), 3.9f, 0.2f);
        // Skipping fires the game event from outside. A count of 1 in both passes means the intro
        // fires it when watched to the end and does not repeat it when skipped.
        if (skip)
            EventManager::FireGame();
        RunSeconds(1);
        EXPECT_EQ(games.Count(), 1);
        EXPECT_LT(distance(Avatar->Position(), Player::StartPos), 0.02f);
        EXPECT_FALSE(Avatar->Get<PlayerIntro>());
        EventManager::FireRestart();
        RunFrames();
        // The restart destroys the avatar, so the next pass needs its own Play.
        EXPECT_FALSE(Avatar);
    }
    EXPECT_TRUE(PlayerIntro::Played);
}

TEST_F(MovementTest, TheTutorialRunsByItselfAndExplainsUntilAcknowledged) {
    StartRun();
    EventSpy messages(EventManager::OnModalMsg);
    const Ref<TutorialMove> first = ShowTutorial();
    // There is no input here: the tutorial itself moves the avatar, then stops it when the message
    // appears.
    EXPECT_NEAR(SpeedOver(1), 3, 0.02f);
    RunSeconds(0.5);
    EXPECT_EQ(SpeedOver(0.5), 0);
    EXPECT_EQ(messages.Last().Body, "TuteMove");
    // Closing some other message does not count as an acknowledgement. Holding and letting go ends
    // this tutorial, but the next one still explains itself, which makes the second message.
    EventManager::FireModalMsgClosed(ModalMsgClosedEventArgs(ModalMsgId::WhatsNew));
    Hold();
    Release();
    EXPECT_FALSE(first);

    const Ref<TutorialMove> second = ShowTutorial();
    RunFrames();
    EXPECT_EQ(messages.Count(), 2);
    // Closing the matching message turns off Autorun. The flag is static, so it outlives the
    // tutorial destroyed on the next line and keeps the third one from raising a message.
    EventManager::FireModalMsgClosed(ModalMsgClosedEventArgs(ModalMsgId::TuteMove));
    second->Owner().Destroy();
    RunFrames();
    EXPECT_FALSE(TutorialMove::Autorun);

    ShowTutorial();
    RunFrames();
    EXPECT_EQ(messages.Count(), 2);
    // Scream has a text of its own, which still appears after the other has been acknowledged.
    Settings::Mode = GameMode::Scream;
    ShowTutorial();
    RunFrames();
    EXPECT_EQ(messages.Last().Body, "TuteMoveSc");
}

TEST_F(MovementTest, TheCameraGlidesIntoAZoomThatAReviveForgets) {
    auto& camera = Spawn<Camera>().Owner().Add<PlayerCamera>();
    StartRun();
    const auto offset = [&] { return camera.Owner().Position() - Avatar->Position(); };
    camera.SetAddOffset({0, 4, 0});
    RunSeconds(1);
    // The added height has arrived within a second, leaving the camera between 7 and 9 above the
    // avatar.
    EXPECT_THAT(offset().y, testing::AllOf(testing::Gt(7), testing::Lt(9)));

    EventManager::FireKnockout();
    EXPECT_FALSE(camera.Owner().Get<Camera>()->IsEnabled());
    EventManager::FireRevive();
    RunSeconds(0.3);
    // The tolerance of 0.001 proves that the added height of 4 is gone after the revive, and not
    // merely shrinking.
    EXPECT_LT(distance(offset(), camera.PrimOffset), 0.001f);
}

TEST_F(MovementTest, FootstepsTakeTurnsInOrderAndImpactsDoNotStutter) {
    Play();
    // Finds a source that is playing the given clip, or returns null. Sources are told apart by
    // their clip, since the test sounds are all silent.
    const auto latest = [&](const AudioClipPtr& clip) -> const AudioSource* {
        for (const AudioSource* source : Avatar->GetAllInChildren<AudioSource>())
            if (source->Clip == clip && source->IsPlaying())
                return source;
        return nullptr;
    };
    const AvatarAudioPtr pack = Avatars::GetActiveAudio();
    for (int step = 0; step < 6; ++step) {
        AnimationEvent{step % 2 ? "StepRight" : "StepLeft"}.SendTo(*Avatar);
        EXPECT_TRUE(latest(pack->Steps[step % 3])) << step;
        // The previous step's clip must still be sounding when the next one starts. At step 4 the
        // new clip is 1 and the one before is (4 + 2) % 3 = 0. Step 0 has no predecessor, so there
        // the clip must not be playing.
        EXPECT_EQ(latest(pack->Steps[(step + 2) % 3]) != nullptr, step > 0);
    }

    auto& voice = *Avatar->Get<PlayerAudio>();
    voice.Hit(0.4f);
    RunSeconds(0.1);
    // Comes 0.1 s after the first hit and must be ignored, so the volume stays at 0.4. Another 0.2
    // s later a hit is accepted again, and its strength of 3 is limited to a volume of 1.
    voice.Hit(3);
    const AudioSource& impact = *latest(pack->Hits[0]);
    EXPECT_EQ(impact.Volume, 0.4f);
    EXPECT_EQ(impact.Pitch, 1.2f);
    RunSeconds(0.2);
    voice.Hit(3);
    EXPECT_EQ(impact.Volume, 1);
}
