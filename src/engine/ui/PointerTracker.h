#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

/// Follows the mouse or one finger, and tells the objects under it what it does.
class PointerTracker {
public:
    void MoveTo(Vector2 position);
    void Press();
    /// A release that is cancelled makes no click.
    /// Returns whether that was a click on something.
    bool Release(bool cancelled = false);
    void TurnWheel(float notches);
    /// The finger is gone from the screen.
    void Leave() { Hover(nullptr); }
    /// Selects the control under the pointer, or none.
    void SelectTarget() const;

private:
    void Hover(SceneObject* target);
    void Drag();
    bool IsOver(const Ref<SceneObject>& object) const;

    template <class Handler>
    Ref<SceneObject> Nearest() const;
    template <class Handler>
    void Send(const Ref<SceneObject>& object, void (Handler::*step)(const PointerEvent&));

    PointerEvent State;
    std::vector<Ref<SceneObject>> Hovered; ///< The object that is hit, and all above it.
    Ref<SceneObject> Pressed;
    Ref<SceneObject> Dragged;
    bool Dragging = false;
};
