#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

/// Distances from the four sides of a rectangle.
struct Edges {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    static constexpr Edges All(float distance) { return {distance, distance, distance, distance}; }
    static constexpr Edges Sides(float x, float y) { return {x, y, x, y}; }

    Vector2 Total() const { return {Left + Right, Bottom + Top}; }
    Rect Shrink(Rect r) const { return {r.Min + Vector2{Left, Bottom}, r.Max - Vector2{Right, Top}}; }
};

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vector2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// The rectangle of an interface element within that of its parent, in canvas units with y up.
///
/// Move an element by `AnchoredPosition`: its object's local position is overwritten from it at the end of each frame.
/// Scale and turn it, about the pivot, through its object's local scale and rotation. An object without this component
/// covers the same rectangle as its parent.
class RectTransform : public Component {
public:
    Vector2 AnchorMin = Anchor::Centre; ///< The corners of the anchor box, as fractions of the parent.
    Vector2 AnchorMax = Anchor::Centre;
    Vector2 Pivot = Anchor::Centre;
    Vector2 AnchoredPosition{}; ///< Of the pivot from the anchors or, in a layout group, from the place it was given.
    Vector2 SizeDelta{100};     ///< Added to the size of the anchor box: the size itself when the anchors meet.

    /// Gives it a fixed size, with anchors and pivot all at `anchor`.
    RectTransform& Place(Vector2 anchor, Vector2 position, Vector2 size);
    /// Makes it cover the parent but for `margins`.
    RectTransform& Stretch(Edges margins = {}) { return Stretch({0, 0}, {1, 1}, margins); }
    /// Makes it cover a box of the parent but for `margins`, which may be negative. Set the pivot first.
    RectTransform& Stretch(Vector2 anchorMin, Vector2 anchorMax, Edges margins = {});

    Vector2 Size() const;
    /// The rectangle around the pivot, which is the object's own origin.
    Rect LocalRect() const;
    /// The box around the element in screen pixels, as last laid out.
    Rect ScreenRect() const;

    /// The local rectangle of any object under a canvas.
    static Rect Of(const SceneObject& object);
    /// The box around an object's local rectangle, in screen pixels.
    static Rect ToScreen(const SceneObject& object, const Rect& local);
    /// A point of the screen in an object's own space; the origin while the object is scaled to nothing.
    static Vector2 FromScreen(const SceneObject& object, Vector2 position);

private:
    friend class Layout;
    friend class LayoutGroup;

    Vector2 SizeWithin(const Rect& parent) const;
    Rect Around(Vector2 size) const { return {-Pivot * size, (1.f - Pivot) * size}; }
    Vector2 PivotWithin(const Rect& parent) const;

    std::optional<Rect> Slot; ///< Given by the parent's layout group, in place of anchors and size.
};
