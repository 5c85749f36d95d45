/*
 * Finds the object under a screen point and feeds the frame's mouse or touches to pointer
 * trackers. Hit tests run from last to first through canvases and children, so whatever comes
 * later wins. The selection is one shared reference, and Select updates the typing flag along with
 * it.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Element.h"
#include "engine/ui/PointerTracker.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/layout/Layout.h"

#include <map>
#include <ranges>

namespace {

Ref<Selectable> Selection;
PointerTracker Mouse;
std::map<int, PointerTracker> Fingers;

// An object scaled to nothing covers no point; without the first test, FromScreen would answer
// with the origin, which the rectangle may contain.
bool Covers(const SceneObject& object, const Rect& rect, Vector2 position) {
    return glm::determinant(glm::mat2(object.LocalToWorld())) != 0 &&
           rect.Contains(RectTransform::FromScreen(object, position));
}

// The rectangle is handed down, so no step has to climb back to the canvas. A group that lets
// raycasts through, or a clip that misses the point, rules out the whole branch.
SceneObject* TopmostAt(SceneObject& object, const Element& element, const Rect& rect, Vector2 position) {
    if ((element.Group && !element.Group->BlocksRaycasts) || (element.Clip && !Covers(object, rect, position)))
        return nullptr;
    for (SceneObject* child : object.Children() | std::views::reverse) {
        if (!child->IsActive())
            continue;
        // A child with its own canvas is skipped with all below it, since HitTest starts from each
        // screen canvas itself.
        if (const Element below(*child); !below.OwnCanvas)
            if (SceneObject* hit = TopmostAt(*child, below, Layout::RectWithin(below.Transform, rect), position))
                return hit;
    }
    return element.Picture && element.Picture->RaycastTarget && Covers(object, rect, position) ? &object : nullptr;
}

void DispatchFingers() {
    // One click a frame: the screen that it opens does not cover the other fingers until it has been laid out.
    bool clicked = false;
    for (const Touch& touch : Input::Touches()) {
        PointerTracker& finger = Fingers[touch.Finger];
        // The position goes in first, so that a press or release acts where the finger is now.
        finger.MoveTo(touch.Position);
        if (touch.Phase == TouchPhase::Began)
            finger.Press();
        if (touch.IsEnding()) {
            // If two fingers lift together and the first one clicks, the second is released as
            // cancelled and makes no click.
            clicked |= finger.Release(clicked || touch.Phase == TouchPhase::Cancelled);
            finger.Leave();
            // This ends the life of `finger`, so it must come last.
            Fingers.erase(touch.Finger);
        }
    }
}

void DispatchMouse() {
    Mouse.MoveTo(Input::MousePosition());
    if (Input::MouseDown(0))
        Mouse.Press();
    else if (Input::MouseDown(1) || Input::MouseDown(2))
        Mouse.SelectTarget();
    if (Input::MouseUp(0))
        Mouse.Release();
    if (Input::Wheel() != 0)
        Mouse.TurnWheel(Input::Wheel());
}

} // namespace

Selectable* Ui::Selected() {
    return Selection.Get();
}

void Ui::Select(Selectable* control) {
    Selection = control && control->IsActiveAndEnabled() ? control : nullptr;
    Input::IsTyping = Selection && Selection->TakesKeyboard();
}

SceneObject* Ui::HitTest(Vector2 position) {
    const std::vector<Canvas*> canvases = Canvas::All();
    for (const Canvas* canvas : canvases | std::views::reverse)
        if (canvas->Mode == Canvas::Space::Screen)
            if (SceneObject* hit = TopmostAt(canvas->Owner(), Element(canvas->Owner()), canvas->LocalRect(), position))
                return hit;
    return nullptr;
}

Selectable* Ui::ControlAt(Vector2 position) {
    // The nearest enabled control decides: if it is not interactable the answer is null, even when
    // a usable control lies further up.
    for (SceneObject* object = HitTest(position); object; object = object->Parent())
        if (Selectable* control = object->Get<Selectable>(); control && control->IsActiveAndEnabled())
            return control->IsInteractable() ? control : nullptr;
    return nullptr;
}

void Ui::LayOut() {
    for (const Canvas* canvas : Canvas::All())
        Layout::Run(*canvas);
}

void Ui::Reset() {
    DragThreshold = DefaultDragThreshold;
    Mouse = {};
    Fingers.clear();
}

void Ui::DispatchInput() {
    if (!Application::IsPhone()) {
        DispatchMouse();
        return;
    }
    DispatchFingers();
    // On a phone the mouse is tracked only in frames where a wheel turns, then leaves at once so
    // that nothing stays hovered.
    if (Input::Wheel() != 0) {
        DispatchMouse();
        Mouse.Leave();
    }
}
