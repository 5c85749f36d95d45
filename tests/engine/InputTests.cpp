/*
 * Queues raw mouse, key and touch events and checks what Input reports after each frame. Fed
 * events show once RunFrames takes them in, and those that would hide one another within a frame
 * are spread over several.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

using InputTest = EngineTest;

TEST_F(InputTest, ClickWithinOneFrameIsSeenDownAndThenUpWhereItHappened) {
    Input::FeedMouseMove({10, 20});
    Input::FeedMouseButton(0, true);
    Input::FeedMouseButton(0, false);
    Input::FeedMouseMove({300, 400});

    RunFrames();
    EXPECT_TRUE(Input::MouseDown(0) && Input::MouseHeld(0));
    RunFrames();
    EXPECT_TRUE(Input::MouseUp(0) && !Input::MouseHeld(0));
    // The second move waits until the release has been seen, so the next frame's delta is 300 - 10
    // = 290 and 400 - 20 = 380.
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
    RunFrames();
    EXPECT_FALSE(Input::MouseUp(0));
    EXPECT_EQ(Input::MouseDelta(), Vector2(290, 380));
}

TEST_F(InputTest, RepeatTypesButIsNoNewPressAndLosingFocusLetsGo) {
    Input::FeedKey(Key::Backspace, true);
    RunFrames();
    EXPECT_TRUE(Input::KeyDown(Key::Backspace));

    // A press with no release before it counts as a repeat: it adds a keystroke but leaves KeyDown
    // false.
    Input::FeedKey(Key::Backspace, true);
    RunFrames();
    EXPECT_FALSE(Input::KeyDown(Key::Backspace));
    EXPECT_EQ(Input::Keystrokes().size(), 1u);

    Input::ReleaseAll();
    RunFrames();
    EXPECT_TRUE(Input::KeyUp(Key::Backspace));
}

TEST_F(InputTest, OnAPhoneTheMouseIsOneFingerAmongOthers) {
    StopEngine();
    Launch.Platform = Device::Android;
    StartEngine();
    const auto phases = [] {
        std::vector<TouchPhase> all;
        for (const Touch& touch : Input::Touches())
            all.push_back(touch.Phase);
        return all;
    };
    using enum TouchPhase;

    Hold(Vector2{100, 200});
    EXPECT_EQ(phases(), std::vector{Began});
    EXPECT_FALSE(Input::HasTouchPressure());

    // Began and Ended are fed together but reported in two frames, so a quick tap is not lost.
    Input::FeedTouch(7, Began, {300, 400}, 0.25f);
    Input::FeedTouch(7, Ended, {300, 400}, 0.25f);
    RunFrames();
    EXPECT_EQ(phases(), (std::vector{Stationary, Began}));
    EXPECT_TRUE(Input::HasTouchPressure());

    Input::FeedMouseMove({110, 200});
    RunFrames();
    EXPECT_EQ(phases(), (std::vector{Moved, Ended}));
    EXPECT_EQ(Input::Touches()[0].Delta, Vector2(10, 0));

    Release();
    EXPECT_EQ(phases(), std::vector{Ended});
    RunFrames();
    EXPECT_TRUE(phases().empty());
}
