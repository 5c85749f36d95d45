/*
 * Opens the developer's rig scenes and drives them by button, key and mouse, then measures what
 * moved, what is heard and what was logged. The tests hold references into the live scene and let
 * frames or seconds pass between an action and its check, since animation, physics and timed
 * effects need that time. Values to be compared later are copied first.
 */
#include "DevSceneTest.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/devtools/rigs/DebugAnim.h"
#include "game/devtools/rigs/DebugClimb.h"
#include "game/devtools/rigs/DebugLaser.h"
#include "game/devtools/rigs/DebugRagdoll.h"
#include "game/gameplay/obstacles/Obstacle.h"
#include "game/rewards/avatars/Avatars.h"
#include "support/EventSpy.h"

namespace {

using RigTest = DevSceneTest;

TEST_F(RigTest, TheTimelineRigWrapsRoundTheAvatarsAndStopsAtItsEnds) {
    Open("DebugAnim");
    const DebugAnim& rig = *Scene::Find<DebugAnim>();
    // Two frames pass after each tap, so the checks that follow see the rig once it has dealt with
    // the button.
    const auto press = [this](std::string_view button) { Tap(button), RunFrames(2); };
    press("BtnPrevious");
    // A single child shows that the former avatar is gone and not merely covered by the new one.
    // Going back from the first avatar must give the last in the list.
    ASSERT_EQ(rig.SptAvatar->Children().size(), 1u);
    EXPECT_EQ(rig.SptAvatar->Children()[0]->Name, ToString(Avatars::Rscs.back()));
    press("BtnNext");
    EXPECT_EQ(rig.AvatarId, 0);

    // Looked up after the last change of avatar, because a change replaces the child that the bone
    // belongs to.
    const SceneObject& thigh = *rig.SptAvatar->Descendant("ThighL");
    press("BtnForward");
    EXPECT_NEAR(rig.Dir->CurrentTime(), 3.1, 0.1);
    // A copy, since the bone keeps turning. The difference after 0.2 s shows that the timeline
    // still plays after the jump forward.
    const Quaternion before = thigh.LocalRotation();
    RunSeconds(0.2);
    EXPECT_GT(Angle(before, thigh.LocalRotation()), 5);
    press("BtnRewind");
    // The second rewind comes when the time is already near the start, and must leave it at zero
    // instead of going below.
    press("BtnRewind");
    EXPECT_NEAR(rig.Dir->CurrentTime(), 0, 0.1);

    const Rect corner = rig.CamGame->Viewport;
    press("BtnView");
    EXPECT_EQ(rig.CamGame->Viewport, (Rect{{0, 0}, {1, 1}}));
    // The key must undo what the button did, which shows that both work the same toggle.
    PressKey(Key::Space);
    EXPECT_EQ(rig.CamGame->Viewport, corner);

    EventSpy knockouts(EventManager::OnKnockout);
    press("BtnKnockout");
    EXPECT_EQ(knockouts.Count(), 1);
}

TEST_F(RigTest, TheIntroLandsAndTheClimbEndsOnTheLedge) {
    Open("DebugClimb");
    const DebugClimb& rig = *Scene::Find<DebugClimb>();
    Tap("BtnIntro");
    Tap("BtnClimb");
    RunSeconds(3);
    EXPECT_NEAR(rig.AnimIntro->Owner().Position().y, 0, 0.05);
    EXPECT_NEAR(rig.AnimClimb->Owner().Position().y, 1, 0.05);
    Tap("BtnReset");
    RunFrames();
    // The rig is looked up again, as the reference from before the reset may no longer be to the
    // rig in the scene.
    EXPECT_EQ(Scene::Find<DebugClimb>()->AnimClimb->Owner().Position().y, 0);
}

TEST_F(RigTest, EveryExhibitRunsAloneAndIsHeard) {
    Open("DebugAudio");
    const std::string first = TextOf("TxtObstacle").Value;
    // Goes on until the first name comes round again, so the number of exhibits is not fixed here.
    // The name is copied on each pass because the label changes with the tap. Finding exactly one
    // obstacle proves that the one before it was removed.
    do {
        RunSeconds(0.5);
        const std::string shown = TextOf("TxtObstacle").Value;
        const std::vector<Obstacle*> obstacles = Scene::FindAll<Obstacle>();
        ASSERT_EQ(obstacles.size(), 1u) << shown;
        EXPECT_EQ(obstacles[0]->Owner().Name, shown);
        const auto* source = obstacles[0]->Owner().GetInChildren<AudioSource>();
        EXPECT_TRUE(source && source->IsPlaying()) << shown;
        Tap("BtnNext");
    } while (TextOf("TxtObstacle").Value != first);
    Tap("BtnPrevious");
    EXPECT_NE(TextOf("TxtObstacle").Value, first);

    Tap("BtnMusic");
    RunFrames(2);
    EXPECT_TRUE(TextOf("TxtMusic").Value.starts_with("Music playing = True"));

    Tap("BtnScream");
    RunFrames();
    EXPECT_TRUE(TextOf("TxtScream").Value.starts_with("IsRec="));
    // The same button ends what it began, and the label must then be empty.
    Tap("BtnScream");
    RunFrames();
    EXPECT_EQ(TextOf("TxtScream").Value, "");
}

TEST_F(RigTest, TheLaserThrowsOnlyAPlayerNearWhereItMeetsTheGround) {
    Open("DebugLaser");
    const DebugLaser& laser = *Scene::Find<DebugLaser>();
    // Runs the given action between the shot and its effect, then counts the hits logged within
    // 0.6 s. Taking the entries empties the log, so one shot's hits are not counted for the next.
    const auto hitsAfter = [this](const auto& meanwhile) {
        Tap("BtnFire");
        meanwhile();
        RunSeconds(0.6);
        return TakeInfo("Hit the player").size();
    };
    EXPECT_EQ(hitsAfter([&] { EXPECT_TRUE(laser.Line->IsEnabled()); }), 1u);
    EXPECT_GT(laser.TfmPlayer->Position().y, 0.5);
    EXPECT_FALSE(laser.Line->IsEnabled());
    // Gives the thrown player time to come down before the next shot.
    RunSeconds(1);

    EXPECT_EQ(hitsAfter([this] { Tap("BtnStop"); }), 0u);
    EXPECT_FALSE(laser.Line->IsEnabled());
    // One unit to the side is already too far from the beam's end to be hit.
    EXPECT_EQ(hitsAfter([&] { laser.TfmPlayer->SetPosition({1, 0, 0}); }), 0u);

    // With no ground under the beam, a player at the origin must not count as standing at its end.
    laser.TfmPlayer->Get<RigidBody>()->SetKinematic(true);
    laser.TfmPlayer->SetPosition({});
    // The body was made kinematic beforehand, so the player stays at the origin when the floor
    // goes instead of falling.
    Scene::FindNamed("Floor")->Destroy();
    EXPECT_EQ(hitsAfter([] {}), 0u);
}

TEST_F(RigTest, TheRagdollRidesItsRailAndFallsWhenLetOff) {
    Open("DebugRagdoll");
    const DebugRagdoll& rig = *Scene::Find<DebugRagdoll>();
    const auto& skin = *rig.Owner().Child(DebugRagdoll::SkinName)->Get<SkinnedMeshRenderer>();
    // Asserted before the bones are used, as the lines below dereference some of them unchecked.
    ASSERT_TRUE(std::ranges::all_of(skin.Bones, [](Ref<SceneObject> bone) { return bool(bone); }));
    const SceneObject& hips = *skin.Bones[0];
    // Holds the given mouse buttons for a second and returns how far the hips moved in x. The few
    // frames after the release let the body catch up with the rail, which must end within 0.2 of
    // it.
    const auto travel = [&](std::initializer_list<int> buttons) {
        const float from = hips.Position().x;
        TapAt(Vector2{270, 800});
        for (const int button : buttons)
            Input::FeedMouseButton(button, true);
        RunSeconds(1);
        Input::ReleaseAll();
        RunFrames(3);
        EXPECT_NEAR(rig.Rail->Position().x, hips.Position().x, 0.2);
        return hips.Position().x - from;
    };
    // Button 0 moves the rail 3 units in a second. With button 1 held as well the two cancel out,
    // and button 1 alone gives -3 further down.
    EXPECT_NEAR(travel({0}), 3, 0.2);
    EXPECT_NEAR(travel({0, 1}), 0, 0.2);

    Tap("BtnRail");
    EXPECT_NEAR(travel({1}), -3, 0.2);
    EXPECT_GT(hips.Position().y, 0.3);

    Tap("BtnRagdoll");
    EXPECT_TRUE(hips.Get<RigidBody>()->UseGravity);
    RunSeconds(3);
    // The limits of 0.5 lying and 0.6 standing leave a gap, so one height cannot pass both checks.
    EXPECT_LT(skin.Bones[2]->Position().y, 0.5);
    Tap("BtnAnimate");
    RunSeconds(0.5);
    EXPECT_GT(skin.Bones[2]->Position().y, 0.6);
}

TEST_F(RigTest, TheShowersPayAndThePrizeMachineBorrowsTheListener) {
    Open("DebugRewards");
    const RectTransform& face = *FindUi("FaceCam")->Get<RectTransform>();
    EXPECT_EQ(face.SizeDelta, Vector2(216, 216));
    EXPECT_EQ(face.AnchoredPosition, Vector2(16, 216));

    const std::pair coins("BtnCoinShower", "CoinCounter/Label"), shields("BtnShieldShower", "ShieldCounter/Label");
    for (const auto& [button, counter] : {shields, coins, coins, coins}) {
        // A reference to the label's string, so the wait below sees the count as it rises. The
        // number before the shower is an int copy, and the wait ends at exactly 200 more.
        const std::string& shown = TextOf(counter).Value;
        const int before = std::stoi(shown);
        Tap(button);
        EXPECT_TRUE(RunUntil([&] { return std::stoi(shown) == before + 200; }, 60)) << shown;
        RunSeconds(1);
    }

    const AudioListener& ears = *Scene::FindNamed("MainCamera")->Get<AudioListener>();
    Tap("BtnMachine");
    EXPECT_FALSE(ears.IsEnabled());
    Tap("BtnPrize");
    Tap("BtnDone", 10);
    // Asks more than the check above: the listener must be enabled and its object active too.
    EXPECT_TRUE(ears.IsActiveAndEnabled());
    EXPECT_TRUE(Avatars::IsUnlockOwned(Avatars::ZonkGirlIdx));
    WaitFor("BtnMachine");
}

} // namespace
