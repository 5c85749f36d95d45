/*
 * Drives a three-part figure through the animator, the clip player and the timeline player, and
 * checks poses, root motion and events. The fixture builds Root, Hip and Arm with turned axes and
 * adds an EventLog, which records event names and lets a clip switch root motion. MakeController
 * supplies the states Idle, Run and Climb; the height of the hip shows which clip is in force and
 * how far a fade has got.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/TimelinePlayer.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

constexpr std::int32_t Running = AnimatorHash("Running");
constexpr std::int32_t Climb = AnimatorHash("Climb");

struct EventLog : Component, AnimationListener {
    std::vector<std::string> Names;

    void OnAnimationEvent(std::string_view name, int argument) override {
        Names.emplace_back(name);
        // The event's argument is the switch: 0 stops the clip from moving the figure from that
        // moment on.
        if (name == "RootMotion")
            Owner().Get<Animator>()->ApplyRootMotion = argument != 0;
    }
};

// A half-second loop that holds the hip at one height, so a blend of two such clips can be read
// off as a number.
AnimationClipPtr Held(float hipHeight) {
    auto clip = AnimationClip::Loop(0.5f);
    clip->Move("Hip", Tracks::Constant({0, hipHeight, 0}));
    return clip;
}

AnimatorControllerPtr MakeController() {
    auto run = Held(1);
    run->AddEvent(0, "Left").AddEvent(0.25f, "Right");
    auto climb = AnimationClip::Once(1);
    // In one second the root rises by 2 and goes forward by 1; the event at 0.77 cuts this short
    // by switching root motion off.
    climb->RootMove = Tracks::Linear({{0, {}}, {1, {0, 2, 1}}});
    climb->AddEvent(0.77f, "RootMotion", 0);

    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", Held(0));
    controller->AddState("Run", run);
    controller->AddState("Climb", climb).OnLeave = {"Climbed"};
    controller->AddTransition("Idle", "Run", {.If = {When::On("Running")}, .Fade = 0.2f});
    controller->AddTransition("Run", "Idle", {.If = {When::Off("Running")}});
    controller->AddTransitionFromAny("Climb", {.If = {When::Triggered("Climb")}});
    // Leaves after one full play of the clip, without a condition.
    controller->AddTransition("Climb", "Idle", {.ExitTime = 1});
    return controller;
}

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        StartEngine();
        Root = &SceneObject::Create("Figure");
        // The figure faces along the world's x axis and the hip is turned on its side. Bone,
        // figure and world axes therefore differ, and a mix-up of them shows in the results.
        Root->SetRotation(Euler(0, 90, 0));
        Hip = &Root->AddChild("Hip", {0, 0.5f, 0}, Euler(0, 0, -90));
        Arm = &Hip->AddChild("Arm", {0.1f, 0, 0});
        Heard = &Root->Add<EventLog>();
    }

    // Measured from the rest height of 0.5 that SetUp gives the hip.
    float HipLift() const { return Hip->LocalPosition().y - 0.5f; }

    SceneObject* Root = nullptr;
    SceneObject* Hip = nullptr;
    SceneObject* Arm = nullptr;
    EventLog* Heard = nullptr;
};

} // namespace

TEST_F(AnimationTest, ParametersCrossFadeBetweenStatesAndEventsRepeatWithTheLoop) {
    auto& animator = Root->Add<Animator>(MakeController());
    RunFrames(3);
    animator.SetBool(Running, true);
    RunSeconds(0.1);
    EXPECT_TRUE(animator.IsInState(AnimatorHash("Run")));
    // Halfway through the 0.2 second fade from height 0 to height 1.
    EXPECT_NEAR(HipLift(), 0.5f, 0.01f);
    RunSeconds(0.8);
    EXPECT_FLOAT_EQ(HipLift(), 1);
    // Running has lasted 0.9 seconds, and the loop takes 0.5, so the events fall at 0, 0.25, 0.5
    // and 0.75.
    EXPECT_THAT(Heard->Names, ElementsAre("Left", "Right", "Left", "Right"));

    // A new controller starts with its parameters cleared, so the figure goes back to Idle
    // although Running was set before.
    animator.SetController(MakeController());
    EXPECT_FALSE(animator.GetBool(Running));
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(HipLift(), 0);
}

TEST_F(AnimationTest, RootMotionEndsInOnePlaceAtAnyFrameRate) {
    auto& animator = Root->Add<Animator>(MakeController());
    // At 11 frames a second the event at 0.77 falls between the frames at 0.73 and 0.82. The
    // motion must still end exactly at the event, not at the frame.
    for (const float rate : {11.f, 30.f, 60.f, 144.f}) {
        FrameTime = 1 / rate;
        Root->SetPosition({});
        Heard->Names.clear();
        animator.ApplyRootMotion = true;
        animator.SetTrigger(Climb);
        RunSeconds(1.5);
        // The climb's forward axis is the world's x here: 0.77 of the way gives 0.77 along x and 2
        // times 0.77, or 1.54, up.
        EXPECT_LT(distance(Root->Position(), Vector3(0.77f, 1.54f, 0)), 1e-4f) << rate;
        EXPECT_THAT(Heard->Names, ElementsAre("RootMotion", "Climbed"));
        EXPECT_TRUE(animator.IsInState(AnimatorHash("Idle")));
    }
}

TEST_F(AnimationTest, EnablingRestoresEveryBoneAndForgetsTriggers) {
    auto& animator = Root->Add<Animator>(MakeController());
    animator.SetEnabled(false);
    animator.SetTrigger(Climb);
    Hip->SetPose({5, 5, 5}, Euler(10, 20, 30));
    Arm->SetPose({7, 7, 7}, Euler(40, 50, 60));
    RunFrames();
    // A disabled animator leaves the bones where they were put.
    EXPECT_NEAR(Hip->Position().y, 5, 1e-4f);

    animator.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(Hip->LocalPosition(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(Arm->LocalPosition(), Vector3(0.1f, 0, 0));
    EXPECT_EQ(Arm->LocalRotation(), NoRotation);
    // The trigger was set while the animator was disabled, and enabling must drop it instead of
    // starting the climb late.
    EXPECT_FALSE(animator.IsInState(Climb));
}

TEST_F(AnimationTest, KeyPosesAreInTheFiguresAxesHoweverABoneIsLaid) {
    const Vector3 restPosition = Arm->Position();
    const Quaternion restRotation = Arm->Rotation();
    auto& player = Root->Add<ClipPlayer>();
    player.Clip = AnimationClip::Once(0.5f);
    // The track for a bone the figure lacks must do no harm to the others.
    player.Clip->KeyPoses(
        {{0, {}}, {0.5f, {{"Arm", {.Turn = {0, 40, 0}, .Move = {0, 0, 2}}}, {"Missing", {{1, 2, 3}}}}}});
    player.Play();
    RunSeconds(0.4);
    EXPECT_TRUE(player.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(player.IsPlaying());
    // The key moves the arm 2 along the figure's z axis, which is the world's x because the root
    // is turned by 90 degrees. The last pose remains after the clip has ended.
    EXPECT_LT(distance(Arm->Position(), restPosition + Vector3(2, 0, 0)), 1e-4f);
    EXPECT_LT(Angle(Arm->Rotation(), Euler(0, 40, 0) * restRotation), 0.1f);
}

TEST_F(AnimationTest, ATimelineSeeksSilentlyAndSendsEachEventOnce) {
    auto stepping = Held(2);
    stepping->AddEvent(0.25f, "Step");
    auto& player = SceneObject::Create("Director").Add<TimelinePlayer>();
    player.Sequence = std::make_shared<Timeline>();
    // The clips follow each other for 1 and 2 seconds, so the sequence ends at 3.
    player.Sequence->Outputs = {{{Held(1), 1}, {stepping, 2}}};
    player.Loops = false;
    player.Bind(0, *Root);
    player.Play();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(HipLift(), 1);

    // Jumps one second into the second clip, whose loop has its event at 0.25, 0.75, 1.25 and
    // 1.75. The first two are skipped silently, which leaves two to be heard.
    player.SetCurrentTime(2);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(HipLift(), 2);
    EXPECT_THAT(Heard->Names, ElementsAre("Step", "Step"));
    // Two seconds from time 2 would reach 4, but without looping the player stops at the end.
    EXPECT_EQ(player.CurrentTime(), 3);
    EXPECT_FALSE(player.IsPlaying());
}
