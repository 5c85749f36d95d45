#include "support/Sighting.h"

#include "engine/render/DynamicRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/gameplay/player/ClearView.h"

#include <cstdlib>

namespace {

/// Draws with only the renderers that `shows` picks, and puts the others back as they were.
Image Picture(Camera& probe, const std::function<bool(const Renderer&)>& shows) {
    std::vector<Renderer*> hidden;
    Renderer::ForEachLive([&](Renderer& renderer) {
        if (!shows(renderer))
            hidden.push_back(&renderer);
    });
    for (Renderer* renderer : hidden)
        renderer->SetEnabled(false);
    probe.Render();
    for (Renderer* renderer : hidden)
        renderer->SetEnabled(true);
    return probe.Target->ReadPixels();
}

int Difference(Color32 a, Color32 b) {
    return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
}

} // namespace

float VisibleShare(const Camera& camera, const SceneObject& subject, glm::ivec2 size) {
    SceneObject& object = SceneObject::Create("Probe");
    object.SetPose(camera.Owner().Position(), camera.Owner().Rotation());
    auto& probe = object.Add<Camera>();
    probe.SetEnabled(false);
    probe.FieldOfView = camera.FieldOfView;
    probe.Near = camera.Near;
    probe.Far = camera.Far;
    probe.CullingMask = camera.CullingMask;
    probe.ShadowDistance = camera.ShadowDistance;
    probe.Clear = ClearMode::SolidColor;
    probe.Target = RenderTexture::Make(size.x, size.y);

    // Its body, and not the effects that go with it.
    const auto isSubject = [&](const Renderer& renderer) {
        return renderer.Owner().IsWithin(subject) && !dynamic_cast<const DynamicRenderer*>(&renderer);
    };
    // Painted a colour that the world does not have, so that it stands out against whatever lies behind it.
    std::vector<std::pair<Renderer*, MaterialPtr>> painted;
    const MaterialPtr marker = Material::Make(Shading::Unlit, Colors::Black);
    marker->Emission = Hex(0xFF00FF);
    Renderer::ForEachLive([&](Renderer& renderer) {
        if (isSubject(renderer))
            painted.emplace_back(&renderer, std::exchange(renderer.Mat, marker));
    });
    const Image alone = Picture(probe, isSubject);
    const Image none = Picture(probe, [](const Renderer&) { return false; });
    const Image with = Picture(probe, [&](const Renderer& renderer) { return !ClearView::IsHazard(renderer.Owner()); });
    const Image without = Picture(probe, [&](const Renderer& renderer) {
        return !ClearView::IsHazard(renderer.Owner()) && !isSubject(renderer);
    });
    object.Destroy();
    for (auto& [renderer, material] : painted)
        renderer->Mat = std::move(material);

    // Enough to tell the toy's paint from the world's, and more than the dither of the light.
    constexpr int Seen = 24;
    int covered = 0;
    int shown = 0;
    for (std::size_t i = 0; i < alone.Pixels.size(); ++i) {
        if (Difference(alone.Pixels[i], none.Pixels[i]) <= Seen)
            continue;
        ++covered;
        shown += Difference(with.Pixels[i], without.Pixels[i]) > Seen;
    }
    return covered == 0 ? 0 : float(shown) / float(covered);
}
