/*
 * Renders a line of text to an image by building a canvas in the scene, aiming a camera at it and
 * capturing that camera at once, without running a frame. Label and camera share a layer of their
 * own, which keeps the rest of the scene out of the picture.
 */
#include "Label.h"

#include "engine/render/Camera.h"
#include "engine/render/DynamicRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiPainter.h"

namespace {

constexpr int LabelLayer = 31;

/// A world canvas shows only from the next frame on, and labelling must not move the game along.
class CanvasAtOnce : public DynamicRenderer {
    void Build(DrawList& list, const View&) override { UiPainter::PaintCanvas(*Owner().Get<Canvas>(), list); }
};

} // namespace

Image PaintLabel(const std::string& text, int width, int height) {
    SceneObject& label = SceneObject::Create("Label");
    label.SetLayer(LabelLayer);
    label.Add<RectTransform>().SizeDelta = {width, height};
    label.Add<Canvas>().Mode = Canvas::Space::World;
    label.Add<CanvasAtOnce>();
    Text& words = label.Add<Text>();
    words.Value = text;
    // A label 50 high starts at size 30 and may shrink to 15 to fit its width.
    words.Size = 0.6f * float(height);
    words.MinSize = words.Size / 2;
    words.Wrap = false;

    Camera& camera = label.AddChild("Camera", -Axis::Forward).Add<Camera>();
    camera.Orthographic = true;
    // Half the height, so that one unit of the canvas covers one pixel of the image.
    camera.OrthographicSize = float(height) / 2;
    // The one is unsigned because bit 31 is the sign bit of an int.
    camera.CullingMask = 1u << LabelLayer;
    camera.Clear = ClearMode::SolidColor;
    camera.Background = Colors::Clear;
    const Image image = Graphics::Capture(camera, width, height);

    label.SetActive(false);
    label.Destroy();
    return image;
}
