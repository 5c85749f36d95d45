#pragma once

#include "engine/input/Key.h"
#include "engine/math/Math.h"

#include <optional>
#include <string_view>

class SceneObject;

/// What a player does, fed as real input events. Each call runs the frames that the game needs to see it.
///
/// A control is named by its object, as "BtnPlay", or by objects on the way down to it, as "PauseMenu/BtnClose". Of
/// several matches the topmost counts.
class Gestures {
public:
    /// The active object of that name under a screen canvas.
    static SceneObject* FindUi(std::string_view name);
    /// Whether the control is there, visible, uncovered and interactable.
    static bool CanTap(std::string_view name);

    /// Waits up to `seconds` for `CanTap` and then clicks; otherwise fails the test, saying what was in the way.
    void Tap(std::string_view name, double seconds = 2);
    void TapAt(Vector2 position);
    /// Presses, by default just below the middle of the screen, until `Release`.
    void Hold(std::optional<Vector2> position = {});
    void Release();
    /// Presses, moves over that many frames, and lets go.
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    void PressKey(Key key);
    void Type(std::string_view text);

protected:
    ~Gestures() = default;

    virtual void RunFrames(int count = 1) = 0;
};
