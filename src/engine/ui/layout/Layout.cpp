/*
 * Places a canvas's elements from the top down, each parent settled before its children. At each
 * level the group assigns slots first; then each element is fitted if it has a fitter and no slot,
 * moved, and its own children are placed in the resulting rectangle. Wishes come from below:
 * Preferred asks a group for its content, and the group may ask Preferred again for its members.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace {

/// Leaves the cached poses below an object alone when it has not moved.
void MoveTo(SceneObject& object, Vector2 position) {
    if (Vector2(object.LocalPosition()) != position)
        object.SetLocalPosition({position, object.LocalPosition().z});
}

} // namespace

void Layout::Run(const Canvas& canvas) {
    SceneObject& root = canvas.Owner();
    if (canvas.Mode == Canvas::Space::Screen) {
        const Vector3 centre{Screen::Size() / 2.f, 0}, scale{canvas.ScaleFactor()};
        if (root.Position() != centre || root.LocalScale() != scale) {
            root.SetPose(centre, NoRotation);
            root.SetLocalScale(scale);
        }
    }
    PlaceChildren(root, Element(root).Arranger, canvas.LocalRect());
}

void Layout::PlaceChildren(const SceneObject& object, const LayoutGroup* group, const Rect& rect) {
    if (group)
        group->Arrange(group->Padding.Shrink(rect));
    for (SceneObject* child : object.Children()) {
        if (!child->IsActive())
            continue;
        const Element element(*child);
        if (element.OwnCanvas)
            continue;
        if (RectTransform* transform = element.Transform) {
            // A slot left from an earlier pass would otherwise outlive the group that gave it.
            if (!group || (element.Wishes && element.Wishes->IgnoreLayout))
                transform->Slot.reset();
            if (element.Fitter && !transform->Slot)
                Fit(*transform, *element.Fitter, rect);
            MoveTo(*child, transform->PivotWithin(rect));
        }
        PlaceChildren(*child, element.Arranger, RectWithin(element.Transform, rect));
    }
}

void Layout::Fit(RectTransform& element, const ContentFitter& fitter, const Rect& parent) {
    // SizeDelta is what an element has beyond its anchor box: to be 300 wide with anchors that
    // span half of a 400 wide parent, it needs 100.
    const Vector2 anchorBox = parent.Size() * (element.AnchorMax - element.AnchorMin);
    if (fitter.FitWidth)
        element.SizeDelta.x = PreferredWidth(element) - anchorBox.x;
    // Comes after the width, which SizeWithin has to see already, since a text wraps to it.
    if (fitter.FitHeight)
        element.SizeDelta.y = PreferredHeight(element, element.SizeWithin(parent).x) - anchorBox.y;
}

Rect Layout::RectWithin(const RectTransform* element, const Rect& parent) {
    return element ? element->Around(element->SizeWithin(parent)) : parent;
}

// Takes the first source that has an answer; -1 stands for none, and `width` matters only when a
// height is asked for.
float Layout::Preferred(const RectTransform& transform, int axis, float width) {
    const Element element(transform.Owner());
    const LayoutElement* wishes = element.Wishes;
    const float minimum = wishes ? Vector2{wishes->MinWidth, wishes->MinHeight}[axis] : -1;
    float length = wishes ? Vector2{wishes->PreferredWidth, wishes->PreferredHeight}[axis] : -1;
    if (length >= 0)
        return std::max(length, minimum);

    if (const LayoutGroup* group = element.Arranger) {
        const Vector2 padding = group->Padding.Total();
        length = padding[axis] + (axis == 0 ? group->ContentWidth() : group->ContentHeight(width - padding.x));
    } else if (const auto* text = dynamic_cast<const Text*>(element.Picture)) {
        length = axis == 0 ? text->PreferredSize().x : text->PreferredSize(width).y;
    } else if (minimum < 0) {
        length = transform.SizeDelta[axis];
    }
    // With a minimum of 40 and no other wish, the length is still -1 here and 40 is returned,
    // whatever SizeDelta holds.
    return std::max({length, minimum, 0.f});
}

// An unset minimum of -1 counts as zero here, so LinearLayout can subtract it from a length.
float Layout::Minimum(const RectTransform& element, int axis) {
    const LayoutElement* wishes = Element(element.Owner()).Wishes;
    return wishes ? std::max(axis == 0 ? wishes->MinWidth : wishes->MinHeight, 0.f) : 0;
}

float Layout::Flexibility(const RectTransform& element, int axis) {
    const LayoutElement* wishes = Element(element.Owner()).Wishes;
    return wishes ? std::max(axis == 0 ? wishes->FlexibleWidth : wishes->FlexibleHeight, 0.f) : 0;
}
