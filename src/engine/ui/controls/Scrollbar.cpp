/*
 * Turns the pointer's height on the track into a value, and the value into the handle's anchors.
 * The handle's lower end travels over 1 - HandleSize of the track.
 */
#include "engine/ui/controls/Scrollbar.h"

#include <utility>

void Scrollbar::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    Grip = FractionAt(pointer.Position) - Clamp01(Value) * (1 - HandleSize);
    // A press beside the handle brings its middle to the pointer; one on it keeps the grip.
    if (Grip < 0 || Grip > HandleSize) {
        Grip = HandleSize / 2;
        OnDrag(pointer);
    }
}

void Scrollbar::OnDrag(const PointerEvent& pointer) {
    // A full-size handle has no travel to divide by.
    if (!IsInteractable() || HandleSize >= 1)
        return;
    const float value = Clamp01((FractionAt(pointer.Position) - Grip) / (1 - HandleSize));
    if (std::exchange(Value, value) != value)
        OnValueChanged.Invoke(value);
}

void Scrollbar::ShowValue() {
    if (!HandleRect)
        return;
    HandleRect->AnchorMin.y = Clamp01(Value) * (1 - HandleSize);
    HandleRect->AnchorMax.y = HandleRect->AnchorMin.y + HandleSize;
}

float Scrollbar::FractionAt(Vector2 position) const {
    const SceneObject& track = HandleRect ? *HandleRect->Owner().Parent() : Owner();
    const Rect rect = RectTransform::Of(track);
    return InverseLerp(rect.Min.y, rect.Max.y, RectTransform::FromScreen(track, position).y);
}
