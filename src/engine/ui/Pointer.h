#pragma once

#include "engine/math/Math.h"

/// The mouse or a finger, in screen pixels.
struct PointerEvent {
    Vector2 Position{};
    Vector2 Delta{}; ///< Movement since the last frame.
    Vector2 PressPosition{};
    float Wheel = 0;
    bool IsOver = false; ///< Whether it is over the object that is being told.
};

/// For a component that follows presses. A press goes to every such component on the nearest object that has one, at or
/// above the graphic that was hit; entering and leaving go to all objects on the way up.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press, wherever it ends; also when a drag of something else takes the press over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Pressed and released on this object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// For a component that is dragged or scrolled, found in the same way.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};
