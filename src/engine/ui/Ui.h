#pragma once

#include "engine/math/Math.h"

class SceneObject;
class Selectable;

/// Hands the mouse and the fingers to the screen canvases, at the start of each frame.
class Ui {
public:
    static constexpr int DefaultDragThreshold = 10;

    /// Pixels that a press moves before it is a drag.
    static inline int DragThreshold = DefaultDragThreshold;

    /// The control that was pressed last, until a press elsewhere or until it is hidden or destroyed.
    static Selectable* Selected();
    static void Select(Selectable* control);

    /// The object of the topmost graphic that takes the pointer at a screen position.
    static SceneObject* HitTest(Vector2 position);
    static bool IsOver(Vector2 position) { return HitTest(position) != nullptr; }
    /// The control that a press at a screen position would select, if any.
    static Selectable* ControlAt(Vector2 position);

    /// Brings every rectangle up to date at once, rather than at the end of the frame.
    static void LayOut();

private:
    friend class Runtime;

    static void Reset();
    static void DispatchInput();
};
