#pragma once

#include "engine/ui/RectTransform.h"

class Canvas;
class ContentFitter;
class LayoutGroup;

/// Works out the sizes and places of a canvas's elements. An axis is 0 for x and 1 for y.
class Layout {
public:
    static void Run(const Canvas& canvas);

    static float PreferredWidth(const RectTransform& element) { return Preferred(element, 0, 0); }
    static float PreferredHeight(const RectTransform& element, float width) { return Preferred(element, 1, width); }
    static float Minimum(const RectTransform& element, int axis);
    static float Flexibility(const RectTransform& element, int axis);

    /// The rectangle of an object around its origin, given that of its parent; quicker than `RectTransform::Of`.
    static Rect RectWithin(const RectTransform* element, const Rect& parent);

private:
    static float Preferred(const RectTransform& element, int axis, float width);
    static void PlaceChildren(const SceneObject& object, const LayoutGroup* group, const Rect& rect);
    static void Fit(RectTransform& element, const ContentFitter& fitter, const Rect& parent);
};
