#pragma once

#include "engine/render/DrawList.h"

class Canvas;
class SceneObject;
struct Element;

/// Turns the shapes of one graphic into triangles, placed, faded, shaded and clipped by the objects above it.
class UiPainter {
public:
    /// A corner in the graphic's own space.
    struct Point {
        Vector2 Position;
        Vector2 Uv;
        Color Tint;
    };

    /// Draws a whole canvas, with `placement` applied last.
    static void PaintCanvas(const Canvas& canvas, DrawList& list, const Matrix4& placement = Matrix4{1});

    /// Whether the graphic belongs to a control that is off.
    bool IsGrey() const { return Grey; }

    /// How far the groups above the graphic have faded it.
    float Opacity() const { return Alpha; }

    void UsePicture(const TexturePtr& picture);
    void UseField(FieldStyle style);
    void Quad(const Rect& rect, const Rect& uv, Color bottom, Color top);
    void Quad(const Rect& rect, const Rect& uv, Color tint) { Quad(rect, uv, tint, tint); }
    void Triangle(const Point& a, const Point& b, const Point& c);

    /// The largest rectangle in the middle of `rect` that has the shape of `size`.
    static Rect KeepAspect(const Rect& rect, Vector2 size);

private:
    UiPainter(DrawList& list, const Matrix4& placement, bool onTop) : List(list), Placement(placement), OnTop(onTop) {}

    /// Narrows this painter to `object`; each child gets a copy.
    void PaintTree(const SceneObject& object, const Element& element, const Rect& rect);
    Color Shaded(Color colour) const;
    DrawVertex ToVertex(const Point& point) const;

    DrawList& List;
    const Matrix4& Placement;
    bool OnTop;
    Matrix4 Matrix{1};
    std::optional<Rect> Scissor;
    float Alpha = 1;
    float Brightness = 1;
    bool Grey = false;
};
