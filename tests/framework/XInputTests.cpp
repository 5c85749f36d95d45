/*
 * Feeds touch and mouse events to the engine and checks how they come out as positions, averages,
 * velocity, pressure and counts. Each case picks its platform through StartOn, since touch and
 * mouse devices answer differently, and feeds events frame by frame.
 */
#include "BrambleFramework/input/XInput.h"
#include "BrambleFramework/input/XInputMono.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

class XInputTest : public EngineTest {
protected:
    // Left empty so that the engine does not start before a case has chosen its platform.
    void SetUp() override {}

    void StartOn(Device platform) {
        Launch.Platform = platform;
        Launch.Width = 1000;
        Launch.Height = 2000;
        StartEngine();
    }

    // Runs a frame after each event, so every call is seen as its own step in time.
    void Feed(int finger, TouchPhase phase, Vector2 position, float pressure = 1) {
        Input::FeedTouch(finger, phase, position, pressure);
        RunFrames();
    }
};

TEST_F(XInputTest, FingersAreAveragedWithoutAJumpWhenOneIsAdded) {
    StartOn(Device::Android);
    const auto& tracker = SceneObject::Create("Tracker").Add<XInputMono>();
    EXPECT_THAT(XInput::GetHeldPositionsPxl(), IsEmpty());

    Feed(0, TouchPhase::Began, {90, 200});
    Feed(0, TouchPhase::Moved, {100, 200});
    EXPECT_EQ(tracker.GetDeltaPxlAvg(), Vector2(10, 0));
    EXPECT_TRUE(XInput::IsMoving());

    Feed(1, TouchPhase::Began, {300, 400});
    // The average is (200, 300) on a 1000 by 2000 screen. It moved 100 pixels sideways only
    // because a finger joined, so the velocity below must stay 0.
    EXPECT_EQ(XInput::GetHeldPositionsPctAvg(), Vector2(0.2f, 0.15f));
    EXPECT_THAT(XInput::GetDownPositionsPxl(), ElementsAre(Vector2(300, 400)));
    EXPECT_EQ(tracker.GetPxlVel(), 0);

    Feed(1, TouchPhase::Ended, {300, 440});
    // One finger moved 40 pixels and the other none, which averages to 20. The lifted finger still
    // counts as held in the frame where it ends.
    EXPECT_EQ(tracker.GetPxlVel(), 20);
    EXPECT_EQ(XInput::HeldCount(), 2);
    EXPECT_EQ(XInput::UpCount(), 1);
}

TEST_F(XInputTest, PressureReadsAsFullUntilTheScreenReportsIt) {
    StartOn(Device::IPhone);
    EXPECT_EQ(XInput::GetPressuresMax(), 1);
    Feed(0, TouchPhase::Began, {}, 0.25f);
    Feed(1, TouchPhase::Began, {}, 0.75f);
    EXPECT_EQ(XInput::GetPressuresMax(), 0.75f);
    EXPECT_EQ(XInput::GetPressuresAvg(), 0.5f);
    Input::ReleaseAll();
    // Two frames are needed because an ended touch still counts in its last frame. Afterwards the
    // reading is 0, not the 1 assumed before any pressure was reported.
    RunFrames(2);
    EXPECT_EQ(XInput::GetPressuresMax(), 0);
}

TEST_F(XInputTest, TheMouseHasOnePositionAndThreeButtons) {
    StartOn(Device::Desktop);
    Input::FeedMouseMove({30, 40});
    RunFrames();
    EXPECT_THAT(XInput::GetHeldPositionsPxl(), ElementsAre(Vector2(30, 40)));
    EXPECT_THAT(XInput::GetDownPositionsPxl(), IsEmpty());

    Input::FeedMouseButton(XInput::LMB, true);
    Input::FeedMouseButton(XInput::RMB, true);
    RunFrames();
    EXPECT_EQ(XInput::HeldCount(), 2);
    EXPECT_THAT(XInput::GetDownPositionsPxl(), SizeIs(1));

    // Restoring first gives the override a known starting point.
    XInput::PxlThreshRestore();
    XInput::PxlThreshOverride();
    EXPECT_EQ(Ui::DragThreshold, 40);
    XInput::PxlThreshRestore();
    EXPECT_EQ(Ui::DragThreshold, Ui::DefaultDragThreshold);
}
