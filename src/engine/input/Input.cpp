/*
 * Turns a stream of fed events into a state that holds still for one frame. The Feed methods only
 * append to a queue; `BeginFrame` ages the state left by the last frame, then applies queued
 * events in order until one refuses. That one stays at the front and holds back those behind it,
 * so order survives at the price of a frame's delay. The queries read the resulting state and
 * change nothing. Queue and state are shared without a lock, so feeding, `BeginFrame` and queries
 * must not overlap.
 */
#include "engine/input/Input.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <deque>
#include <variant>
#include <vector>

namespace {

// The finger id under which the mouse enters `Touches` on a phone. A fed touch with this id would
// be taken for the same finger.
constexpr int MouseFinger = -1;

struct MouseMoved {
    Vector2 Position;
};
struct ButtonChanged {
    int Button;
    bool Down;
};
struct WheelTurned {
    float Notches;
};
struct KeyChanged {
    Key Which;
    bool Down;
};
struct EverythingReleased {};

using InputEvent =
    std::variant<MouseMoved, ButtonChanged, WheelTurned, Touch, KeyChanged, Keystroke, EverythingReleased>;

/// A key or mouse button.
struct Switch {
    bool Held = false;
    bool Changed = false; ///< In this frame.

    /// False when the change has to wait for the next frame.
    bool Set(bool held) {
        // A change to the state it already has is accepted without setting `Changed`, so a
        // repeated press gives no second down.
        if (held == Held)
            return true;
        // Down and up fed together: the down sets both flags, the up is refused here, and it
        // passes next frame once `Age` has cleared `Changed`.
        if (Changed)
            return false;
        Held = held;
        return Changed = true;
    }
};

/// The input of one frame. Each `Apply` returns false for an event that has to wait for the next.
struct InputState {
    std::vector<Touch> Touches;
    bool HasPressure = false;
    Vector2 Mouse{};
    Vector2 MouseDelta{};
    float Wheel = 0;
    std::array<Switch, Input::MouseButtons> Buttons;
    std::array<Switch, std::size_t(Key::Escape) + 1> Keys;
    std::vector<Keystroke> Keystrokes;

    void Age() {
        // Ended touches go before the phases are reset; afterwards they would look stationary and
        // stay listed for good.
        std::erase_if(Touches, [](const Touch& touch) { return touch.IsEnding(); });
        for (Touch& touch : Touches) {
            touch.Phase = TouchPhase::Stationary;
            touch.Delta = {};
            // Set only here, so a touch has a `DeltaTime` of 0 in the frame in which it begins.
            touch.DeltaTime = Time::UnscaledDelta();
        }
        MouseDelta = {};
        Wheel = 0;
        for (Switch& button : Buttons)
            button.Changed = false;
        for (Switch& key : Keys)
            key.Changed = false;
        Keystrokes.clear();
    }

    bool Apply(const MouseMoved& event) {
        // A press or release must be seen where it happened.
        if (Buttons[0].Changed && event.Position != Mouse)
            return false;
        // The finger is asked before the mouse changes, because a refused event is applied again
        // next frame. Had `Mouse` moved already, that second try would find no movement left to
        // count.
        if (Application::IsPhone() && !ApplyFinger({MouseFinger, TouchPhase::Moved, event.Position}))
            return false;
        MouseDelta += event.Position - Mouse;
        Mouse = event.Position;
        return true;
    }

    bool Apply(const ButtonChanged& event) {
        if (!Application::IsPhone())
            return Buttons[event.Button].Set(event.Down);
        // On a phone `Buttons` stay untouched: the left button becomes a finger at the last mouse
        // position, and the others are accepted and dropped so that they do not block the queue.
        return event.Button != 0 ||
               ApplyFinger({MouseFinger, event.Down ? TouchPhase::Began : TouchPhase::Ended, Mouse});
    }

    bool Apply(const WheelTurned& event) {
        Wheel += event.Notches;
        return true;
    }

    bool Apply(const Touch& event) {
        if (!ApplyFinger(event))
            return false;
        // A finger that has just ended is still listed, so its release reaches the mouse button
        // too.
        if (!Application::IsPhone() && !Touches.empty() && Touches.front().Finger == event.Finger) {
            MouseDelta += event.Position - Mouse;
            Mouse = event.Position;
            if (event.Phase == TouchPhase::Began || event.IsEnding())
                Buttons[0].Set(!event.IsEnding());
        }
        return true;
    }

    // Merges an event into the finger's entry. Several moves in one frame add up: from x = 10 to
    // 14 and then 11 gives a `Delta` of 1.
    bool ApplyFinger(const Touch& event) {
        const auto touch = std::ranges::find(Touches, event.Finger, &Touch::Finger);
        if (touch == Touches.end()) {
            // A finger that never began here, or was already dropped, is ignored; returning false
            // would leave its event at the front of the queue forever.
            if (event.Phase != TouchPhase::Began)
                return true;
            Touches.push_back(event);
        } else {
            // A beginning must be visible for a whole frame, and an ended finger has to leave the
            // list before its id can begin anew.
            if (touch->Phase == TouchPhase::Began || touch->IsEnding())
                return false;
            touch->Delta += event.Position - touch->Position;
            touch->Position = event.Position;
            touch->Pressure = event.Pressure;
            if (event.IsEnding())
                touch->Phase = event.Phase;
            else if (touch->Delta != Vector2{})
                touch->Phase = TouchPhase::Moved;
        }
        // Stays set once seen, until `Reset`. Exactly 0 or 1 proves nothing, since a screen
        // without measurement reports 1.
        HasPressure |= event.Pressure > 0 && event.Pressure < 1;
        return true;
    }

    bool Apply(const KeyChanged& event) {
        // The keystroke is recorded only after the switch accepts, or a postponed press would be
        // typed twice. A repeat passes, as the key is already held.
        if (!Keys[std::size_t(event.Which)].Set(event.Down))
            return false;
        if (event.Down)
            Keystrokes.push_back({event.Which, {}});
        return true;
    }

    bool Apply(const Keystroke& event) {
        Keystrokes.push_back(event);
        return true;
    }

    // Releases what it can and asks for another turn if something was pressed or begun in this
    // very frame. `&=` does not short-circuit, so one refusal does not keep the rest from being
    // released.
    bool Apply(EverythingReleased) {
        bool done = true;
        for (Switch& button : Buttons)
            done &= button.Set(false);
        for (Switch& key : Keys)
            done &= key.Set(false);
        for (Touch& touch : Touches) {
            if (touch.Phase == TouchPhase::Began)
                done = false;
            else
                touch.Phase = TouchPhase::Cancelled;
        }
        return done;
    }
};

InputState State;
std::deque<InputEvent> Pending;

Switch ButtonState(int button) {
    return button >= 0 && button < Input::MouseButtons ? State.Buttons[button] : Switch{};
}

// While typing, other keys answer as idle, though their real state is still tracked and shows
// again afterwards.
Switch KeyState(Key key) {
    return !Input::IsTyping || key == Key::Escape ? State.Keys[std::size_t(key)] : Switch{};
}

} // namespace

// A view of the live list, good only until the next `BeginFrame` or `Reset`.
std::span<const Touch> Input::Touches() {
    return State.Touches;
}

bool Input::HasTouchPressure() {
    return State.HasPressure;
}

Vector2 Input::MousePosition() {
    return State.Mouse;
}

Vector2 Input::MouseDelta() {
    return State.MouseDelta;
}

float Input::Wheel() {
    return State.Wheel;
}

bool Input::MouseHeld(int button) {
    return ButtonState(button).Held;
}

bool Input::MouseDown(int button) {
    return ButtonState(button).Changed && MouseHeld(button);
}

bool Input::MouseUp(int button) {
    return ButtonState(button).Changed && !MouseHeld(button);
}

bool Input::KeyHeld(Key key) {
    return KeyState(key).Held;
}

bool Input::KeyDown(Key key) {
    return KeyState(key).Changed && KeyHeld(key);
}

bool Input::KeyUp(Key key) {
    return KeyState(key).Changed && !KeyHeld(key);
}

std::span<const Keystroke> Input::Keystrokes() {
    return State.Keystrokes;
}

void Input::FeedMouseMove(Vector2 position) {
    Pending.emplace_back(MouseMoved{position});
}

void Input::FeedMouseButton(int button, bool down) {
    // `Apply` indexes `Buttons` with this number unchecked, so the range is enforced here.
    if (button >= 0 && button < MouseButtons)
        Pending.emplace_back(ButtonChanged{button, down});
}

void Input::FeedWheel(float notches) {
    Pending.emplace_back(WheelTurned{notches});
}

void Input::FeedTouch(int finger, TouchPhase phase, Vector2 position, float pressure) {
    Pending.emplace_back(Touch{.Finger = finger, .Phase = phase, .Position = position, .Pressure = pressure});
}

void Input::FeedKey(Key key, bool down) {
    if (key != Key::None)
        Pending.emplace_back(KeyChanged{key, down});
}

void Input::FeedText(std::string utf8) {
    Pending.emplace_back(Keystroke{Key::None, std::move(utf8)});
}

void Input::ReleaseAll() {
    Pending.emplace_back(EverythingReleased{});
}

// Held keys vanish without an up, unlike with `ReleaseAll`. `GyroscopeEnabled` keeps its value.
void Input::Reset() {
    State = {};
    Pending.clear();
    CursorVisible = true;
    CursorLocked = IsTyping = false;
}

void Input::BeginFrame() {
    State.Age();
    // An event is removed only once accepted. Down, up and down of one key fed at once therefore
    // take three frames.
    while (!Pending.empty() && std::visit([](const auto& event) { return State.Apply(event); }, Pending.front()))
        Pending.pop_front();
}
