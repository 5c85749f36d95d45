/*
 * Gives a canvas its size and its way to be drawn. A screen canvas paints itself as an overlay,
 * while a world canvas adds a renderer to its object at the start and leaves the painting to that.
 * Both ways end in the same painter.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/DynamicRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/graphics/UiPainter.h"

#include <algorithm>

namespace {

/// Shows the canvas of its object to the cameras.
class WorldCanvasRenderer : public DynamicRenderer {
    void Build(DrawList& list, const View& view) override {
        const Canvas* canvas = Owner().Get<Canvas>();
        if (!canvas || !canvas->IsActiveAndEnabled())
            return;
        Matrix4 turn{1};
        if (canvas->FaceCamera) {
            const Quaternion rotation = view.Rotation * glm::conjugate(Owner().Rotation());
            // The offset makes the turn pivot on the object's position rather than on the world's
            // origin.
            turn = Compose(Owner().Position() - rotation * Owner().Position(), rotation, Vector3{1});
        }
        UiPainter::PaintCanvas(*canvas, list, turn);
    }
};

} // namespace

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> canvases;
    ForEachLive([&](Overlay& overlay) {
        // Canvases of equal order stay in the order in which they were visited.
        if (auto* canvas = dynamic_cast<Canvas*>(&overlay))
            canvases.insert(std::ranges::upper_bound(canvases, canvas->SortOrder, {}, &Canvas::SortOrder), canvas);
    });
    return canvases;
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Owner().Get<CanvasScaler>();
    return scaler ? scaler->ScaleFor(Screen::Size()) : 1;
}

Rect Canvas::LocalRect() const {
    if (Mode == Space::World)
        return RectTransform::Of(Owner());
    // A screen of 1080 by 1920 at a scale of 2 reaches from (-270, -480) to (270, 480).
    const Vector2 half = Screen::Size() / (2 * ScaleFactor());
    return {-half, half};
}

void Canvas::Build(DrawList& list) {
    if (Mode == Space::Screen)
        UiPainter::PaintCanvas(*this, list);
}

void Canvas::OnStart() {
    // Mode and order are read here, so they have to be set before the start.
    if (Mode == Space::World)
        Owner().Add<WorldCanvasRenderer>().SortOrder = SortOrder;
}
