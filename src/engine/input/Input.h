#pragma once

#include "engine/input/Key.h"
#include "engine/math/Math.h"

#include <span>
#include <string>

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen. It is still listed in the frame in which it ends.
struct Touch {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{};
    Vector2 Delta{};     ///< Movement since the last frame.
    float DeltaTime = 0; ///< Seconds that `Delta` took.
    float Pressure = 1;
    float MaxPressure = 1;

    bool IsEnding() const { return Phase >= TouchPhase::Ended; }
};

/// One step of typing: either a text, or a key that went down or repeated.
struct Keystroke {
    Key Pressed = Key::None;
    std::string Typed;
};

/// What the player does in this frame. Positions are in pixels from the lower left corner of the screen.
///
/// The window, a test or a tool feeds events, which count from the next frame. One that would undo a change of the same
/// frame waits for the frame after, so the quickest tap is still seen down, held and up. On a phone the left mouse
/// button is a finger; anywhere else the first finger is the left mouse button.
class Input {
public:
    static constexpr int MouseButtons = 3; ///< Left 0, right 1, middle 2.

    static inline bool GyroscopeEnabled = false;
    static inline bool CursorVisible = true;
    static inline bool CursorLocked = false;
    /// Set while a text field has the keyboard: the key queries then answer for Escape alone.
    static inline bool IsTyping = false;

    static std::span<const Touch> Touches();
    /// Whether the screen has reported a pressure yet.
    static bool HasTouchPressure();

    static Vector2 MousePosition();
    static Vector2 MouseDelta();
    /// Notches turned in this frame; positive is away from the player.
    static float Wheel();
    static bool MouseHeld(int button);
    static bool MouseDown(int button);
    static bool MouseUp(int button);

    static bool KeyHeld(Key key);
    static bool KeyDown(Key key);
    static bool KeyUp(Key key);
    static std::span<const Keystroke> Keystrokes();

    static void FeedMouseMove(Vector2 position);
    static void FeedMouseButton(int button, bool down);
    static void FeedWheel(float notches);
    /// `pressure` runs from 0 to 1; a screen that does not measure it always gives 1.
    static void FeedTouch(int finger, TouchPhase phase, Vector2 position, float pressure = 1);
    /// Feeding a held key down again is a repeat, which only typing sees.
    static void FeedKey(Key key, bool down);
    static void FeedText(std::string utf8);
    /// Lets go of everything, as when the window loses focus.
    static void ReleaseAll();

private:
    friend class Runtime;

    static void Reset();
    static void BeginFrame();
};
