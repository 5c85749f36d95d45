/*
 * Maps the pointer's place across the track to a value, and the value back to anchors. A press
 * counts as the first step of a drag, so the value jumps there at once.
 */
#include "engine/ui/controls/Slider.h"

#include <cmath>
#include <utility>

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    if (!IsInteractable())
        return;
    const SceneObject& track = HandleRect ? *HandleRect->Owner().Parent() : Owner();
    const Rect rect = RectTransform::Of(track);
    const float x = RectTransform::FromScreen(track, pointer.Position).x;
    // From 0 to 10, a pointer at 0.37 of the track gives 3.7, or 4 in whole numbers.
    float value = std::lerp(MinValue, MaxValue, InverseLerp(rect.Min.x, rect.Max.x, x));
    if (WholeNumbers)
        value = std::round(value);
    if (std::exchange(Value, value) != value)
        OnValueChanged.Invoke(value);
}

void Slider::ShowValue() {
    const float fraction = InverseLerp(MinValue, MaxValue, Value);
    if (FillRect)
        FillRect->AnchorMax.x = fraction;
    if (HandleRect)
        HandleRect->AnchorMin.x = HandleRect->AnchorMax.x = fraction;
}
