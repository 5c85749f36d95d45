/*
 * Works out rectangles from anchors, pivot and size by climbing the parents as far as a screen
 * canvas, and converts between an object's own space and the screen. Sizes are computed afresh on
 * every call, whereas the conversions read the world matrix.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

RectTransform& RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    AnchorMin = AnchorMax = Pivot = anchor;
    AnchoredPosition = position;
    SizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Stretch(Vector2 anchorMin, Vector2 anchorMax, Edges margins) {
    AnchorMin = anchorMin;
    AnchorMax = anchorMax;
    SizeDelta = -margins.Total();
    // With margins of 10 left and 30 right and a centred pivot, SizeDelta is -40 and the pivot
    // moves by 10 - 20 = -10. A later change of pivot would shift the element.
    AnchoredPosition = Vector2{margins.Left, margins.Bottom} + Pivot * SizeDelta;
    return *this;
}

Vector2 RectTransform::Size() const {
    return LocalRect().Size();
}

Rect RectTransform::LocalRect() const {
    return Of(Owner());
}

Rect RectTransform::ScreenRect() const {
    return ToScreen(Owner(), LocalRect());
}

Rect RectTransform::Of(const SceneObject& object) {
    if (const Canvas* canvas = object.Get<Canvas>(); canvas && canvas->Mode == Canvas::Space::Screen)
        return canvas->LocalRect();
    const Rect parent = object.Parent() ? Of(*object.Parent()) : Rect{};
    const RectTransform* own = object.Get<RectTransform>();
    return own ? own->Around(own->SizeWithin(parent)) : parent;
}

Rect RectTransform::ToScreen(const SceneObject& object, const Rect& local) {
    const Matrix4& matrix = object.LocalToWorld();
    const Vector2 centre = matrix * Vector4(local.Centre(), 0, 1);
    const Vector2 half = local.Size() / 2.f;
    // Adding both turned half axes gives the upright box: a square of side 100 turned by 45
    // degrees reaches about 70.7 each way.
    const Vector2 reach = glm::abs(Vector2(matrix[0]) * half.x) + glm::abs(Vector2(matrix[1]) * half.y);
    return {centre - reach, centre + reach};
}

Vector2 RectTransform::FromScreen(const SceneObject& object, Vector2 position) {
    const Matrix4& matrix = object.LocalToWorld();
    const glm::mat2 plane(matrix);
    // A flattened matrix has no inverse.
    return glm::determinant(plane) == 0 ? Vector2{} : glm::inverse(plane) * (position - Vector2(matrix[3]));
}

// Negative sizes become 0, as when margins exceed the parent.
Vector2 RectTransform::SizeWithin(const Rect& parent) const {
    return Slot ? Slot->Size() : glm::max(parent.Size() * (AnchorMax - AnchorMin) + SizeDelta, 0.f);
}

Vector2 RectTransform::PivotWithin(const Rect& parent) const {
    const Vector2 anchor =
        Slot ? Slot->Min + Slot->Size() * Pivot : parent.Min + parent.Size() * glm::mix(AnchorMin, AnchorMax, Pivot);
    return anchor + AnchoredPosition;
}
