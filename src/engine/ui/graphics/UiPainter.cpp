/*
 * Walks a canvas's objects from the root down and sends their shapes to the draw list as coloured
 * vertices. Each child gets a copy of its parent's painter, so fade, brightness, greying and
 * clipping pass down but do not reach a sibling. A graphic has to set its style with UsePicture or
 * UseField before it adds shapes.
 */
#include "engine/ui/graphics/UiPainter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Element.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Greyed.h"
#include "engine/ui/layout/Layout.h"

namespace {

Rect Overlap(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min, b.Min);
    // Rectangles that do not meet give an empty one instead of one turned inside out.
    return {min, glm::max(min, glm::min(a.Max, b.Max))};
}

} // namespace

void UiPainter::PaintCanvas(const Canvas& canvas, DrawList& list, const Matrix4& placement) {
    UiPainter(list, placement, canvas.OnTop).PaintTree(canvas.Owner(), Element(canvas.Owner()), canvas.LocalRect());
}

void UiPainter::PaintTree(const SceneObject& object, const Element& element, const Rect& rect) {
    if (element.Group)
        Alpha *= Clamp01(element.Group->Alpha);
    if (Alpha <= 0)
        return;
    if (const Selectable* control = element.Control) {
        // The nearest control wins: its brightness replaces that of a control further up, whereas
        // the fades of groups multiply.
        Brightness = control->Brightness();
        Grey = control->GreyWhenOff && !control->Interactable;
    }

    if (element.Picture && element.Picture->Tint.A > 0) {
        Matrix = Placement * object.LocalToWorld();
        element.Picture->Paint(*this, rect);
    }

    // Set after the object's own picture is painted, so this clip holds only for what is below it.
    if (element.Clip) {
        const Rect clip = RectTransform::ToScreen(object, rect);
        Scissor = Overlap(clip, Scissor.value_or(clip));
    }
    for (const SceneObject* child : object.Children())
        if (const Element below(*child); child->IsActive() && !below.OwnCanvas)
            UiPainter(*this).PaintTree(*child, below, Layout::RectWithin(below.Transform, rect));
}

void UiPainter::UsePicture(const TexturePtr& picture) {
    List.SetStyle({.Picture = picture, .Scissor = Scissor, .OnTop = OnTop});
}

void UiPainter::UseField(FieldStyle style) {
    // The outline's colour travels in the style, not in the vertices, so ToVertex cannot shade it.
    style.OutlineColor = Shaded(style.OutlineColor);
    List.SetStyle({.Shapes = std::move(style), .Scissor = Scissor, .OnTop = OnTop});
}

void UiPainter::Quad(const Rect& rect, const Rect& uv, Color bottom, Color top) {
    List.AddQuad({ToVertex({rect.Min, uv.Min, bottom}),
                  ToVertex({{rect.Max.x, rect.Min.y}, {uv.Max.x, uv.Min.y}, bottom}), ToVertex({rect.Max, uv.Max, top}),
                  ToVertex({{rect.Min.x, rect.Max.y}, {uv.Min.x, uv.Max.y}, top})});
}

void UiPainter::Triangle(const Point& a, const Point& b, const Point& c) {
    List.AddTriangles(std::array{ToVertex(a), ToVertex(b), ToVertex(c)}, std::array{0u, 1u, 2u});
}

Rect UiPainter::KeepAspect(const Rect& rect, Vector2 size) {
    // A size of 50 by 50 in 200 by 100 gives scales of 4 and 2; the smaller makes it 100 by 100.
    const Vector2 scale = rect.Size() / glm::max(size, 1e-6f);
    const Vector2 half = size * std::min(scale.x, scale.y) / 2.f;
    return {rect.Centre() - half, rect.Centre() + half};
}

Color UiPainter::Shaded(Color colour) const {
    return (Grey ? Greyed(colour) : colour) * Color{Brightness, Brightness, Brightness, 1};
}

DrawVertex UiPainter::ToVertex(const Point& point) const {
    const Color tint = Shaded(point.Tint).WithAlpha(point.Tint.A * Alpha);
    return {Matrix * Vector4(point.Position, 0, 1), point.Uv, Pack(tint)};
}
