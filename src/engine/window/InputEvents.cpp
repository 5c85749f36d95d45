/*
 * Translates SDL events into calls on `Input`. `FeedInput` picks a helper by event type, and both
 * mouse and finger positions end in `ToPixels`, which gives pixels counted from the bottom of the
 * window. Nothing is kept between events except constant lookup tables.
 */
#include "engine/window/InputEvents.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL_events.h>

#include <map>

namespace {

// Works on the keycode, which follows the keyboard layout, not on the physical key. Letters and
// digits are mapped by offset, so `Key` must list A to Z and the ten digits without gaps: `SDLK_c`
// gives `Key::A` + 2.
Key ToKey(const SDL_Keysym& key) {
    static const std::map<SDL_Keycode, Key> named{{SDLK_SPACE, Key::Space},         {SDLK_LSHIFT, Key::LeftShift},
                                                  {SDLK_RSHIFT, Key::RightShift},   {SDLK_RETURN, Key::Return},
                                                  {SDLK_KP_ENTER, Key::Return},     {SDLK_TAB, Key::Tab},
                                                  {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
                                                  {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
                                                  {SDLK_LEFT, Key::LeftArrow},      {SDLK_RIGHT, Key::RightArrow},
                                                  {SDLK_UP, Key::UpArrow},          {SDLK_DOWN, Key::DownArrow},
                                                  {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape}};
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return Key(int(Key::A) + key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9)
        return Key(int(Key::Digit0) + key.sym - SDLK_0);
    const auto found = named.find(key.sym);
    return found == named.end() ? Key::None : found->second;
}

/// From fractions of the window, counted from its top.
Vector2 ToPixels(Vector2 fractions) {
    // The vertical axis is flipped: a point a quarter of the way down comes out at 0.75 of the
    // height.
    return Vector2(fractions.x, 1 - fractions.y) * Screen::Size();
}

void FeedPointer(int x, int y, Vector2 windowSize) {
    // The half aims at the middle of the unit. In a window 800 wide, x = 0 gives 0.5/800 and x =
    // 799 gives 799.5/800, so neither edge is reached.
    Input::FeedMouseMove(ToPixels((Vector2(x, y) + 0.5f) / windowSize));
}

void FeedButton(const SDL_MouseButtonEvent& event, Vector2 windowSize) {
    static const std::map<int, int> buttons{{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}};
    // The position goes in before the button, so a press is not paired with an older place.
    FeedPointer(event.x, event.y, windowSize);
    if (const auto found = buttons.find(event.button); found != buttons.end())
        Input::FeedMouseButton(found->second, event.state == SDL_PRESSED);
}

void FeedFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // Indirect devices such as trackpads are left out, since their fingers do not stand for places
    // in the window. SDL gives finger positions as fractions already, hence no window size.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        Input::FeedTouch(int(event.fingerId), phase, ToPixels({event.x, event.y}), event.pressure);
}

} // namespace

void FeedInput(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return FeedPointer(event.motion.x, event.motion.y, windowSize);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return FeedButton(event.button, windowSize);
    case SDL_MOUSEWHEEL:
        return Input::FeedWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
        return FeedFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
        return FeedFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
        return FeedFinger(event.tfinger, TouchPhase::Ended);
    case SDL_TEXTINPUT:
        return Input::FeedText(event.text.text);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats of a held key are passed on as further presses.
        if (const Key key = ToKey(event.key.keysym); key != Key::None)
            Input::FeedKey(key, event.type == SDL_KEYDOWN);
        return;
    }
}
