/*
 * Turns the movements, presses and wheel of one pointer into calls on the handlers under it.
 * Hovered holds the object that was hit and its ancestors, nearest first, and the receivers of
 * presses, drags and wheel turns are looked up along it. Press fixes who gets the click and who
 * gets the drag, so both keep their receiver while the pointer moves elsewhere. A drag may take
 * the press away from its object, which then gets no click.
 */
#include "engine/ui/PointerTracker.h"

#include "engine/ui/Ui.h"
#include "engine/ui/controls/Selectable.h"

#include <algorithm>
#include <utility>

namespace {

template <class Handler>
Handler* AsLive(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

} // namespace

template <class Handler>
Ref<SceneObject> PointerTracker::Nearest() const {
    const auto handles = [](const auto& component) { return AsLive<Handler>(*component) != nullptr; };
    for (const Ref<SceneObject>& object : Hovered)
        if (object && std::ranges::any_of(object->Components(), handles))
            return object;
    return nullptr;
}

template <class Handler>
void PointerTracker::Send(const Ref<SceneObject>& object, void (Handler::*step)(const PointerEvent&)) {
    State.IsOver = IsOver(object);
    // By index, since a handler may add a component.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i)
        if (Handler* handler = AsLive<Handler>(*object->Components()[i]))
            (handler->*step)(State);
}

void PointerTracker::MoveTo(Vector2 position) {
    State.Delta = position - std::exchange(State.Position, position);
    Hover(Ui::HitTest(position));
    // A pointer that rests sends no drag.
    if (Dragged && State.Delta != Vector2{})
        Drag();
}

void PointerTracker::Press() {
    State.PressPosition = State.Position;
    Pressed = Nearest<PointerHandler>();
    Dragged = Nearest<DragHandler>();
    Dragging = false;
    SelectTarget();
    Send(Pressed, &PointerHandler::OnPointerDown);
}

bool PointerTracker::Release(bool cancelled) {
    // Both are cleared before any handler runs, so a handler finds no press in progress.
    const Ref<SceneObject> pressed = std::exchange(Pressed, {}), dragged = std::exchange(Dragged, {});
    // Decided before the release is sent, as its handlers may change what is under the pointer.
    const bool clicked = !cancelled && pressed && pressed == Nearest<PointerHandler>();
    Send(pressed, &PointerHandler::OnPointerUp);
    if (clicked)
        Send(pressed, &PointerHandler::OnPointerClick);
    if (std::exchange(Dragging, false))
        Send(dragged, &DragHandler::OnEndDrag);
    return clicked;
}

void PointerTracker::TurnWheel(float notches) {
    State.Wheel = notches;
    Send(Nearest<DragHandler>(), &DragHandler::OnWheel);
    State.Wheel = 0;
}

void PointerTracker::SelectTarget() const {
    const Ref<SceneObject> object = Nearest<Selectable>();
    Selectable* control = object ? object->Get<Selectable>() : nullptr;
    // A press on anything but a usable control clears the selection.
    Ui::Select(control && control->IsInteractable() ? control : nullptr);
}

void PointerTracker::Hover(SceneObject* target) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* object = target; object; object = object->Parent())
        chain.emplace_back(object);
    if (chain == Hovered)
        return;

    // Hovered is replaced first, so that IsOver already answers for the new place when the
    // handlers are told.
    const std::vector<Ref<SceneObject>> before = std::exchange(Hovered, chain);
    // Ancestors common to both chains hear nothing when the pointer moves from one child to
    // another.
    for (const Ref<SceneObject>& object : before)
        if (!IsOver(object))
            Send(object, &PointerHandler::OnPointerExit);
    for (const Ref<SceneObject>& object : chain)
        if (std::ranges::find(before, object) == before.end())
            Send(object, &PointerHandler::OnPointerEnter);
}

void PointerTracker::Drag() {
    if (!Dragging) {
        // A slider follows at once; a list waits until the press is plainly no click on one of its rows.
        const bool takesOver = Dragged != Pressed;
        if (takesOver && glm::distance(State.Position, State.PressPosition) < float(Ui::DragThreshold))
            return;
        // With Pressed emptied, the later release sends neither a second OnPointerUp nor a click.
        if (takesOver)
            Send(std::exchange(Pressed, {}), &PointerHandler::OnPointerUp);
        Dragging = true;
        Send(Dragged, &DragHandler::OnBeginDrag);
    }
    Send(Dragged, &DragHandler::OnDrag);
}

bool PointerTracker::IsOver(const Ref<SceneObject>& object) const {
    return std::ranges::find(Hovered, object) != Hovered.end();
}
