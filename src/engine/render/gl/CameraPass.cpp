#include "engine/render/gl/CameraPass.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Lighting.h"
#include "engine/render/gl/Rehearsal.h"
#include "engine/render/gl/Triangles.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <list>
#include <optional>

namespace {

/// A buffer to draw in before the finishing passes. The sizes used last are kept: the screen, an inset, a capture.
const Framebuffer& WorkingBuffer(glm::ivec2 size) {
    constexpr std::size_t Kept = 4;
    static std::list<Framebuffer> buffers;
    if (const auto found = std::ranges::find(buffers, size, &Framebuffer::Size); found != buffers.end())
        buffers.splice(buffers.begin(), buffers, found);
    else
        buffers.emplace_front(size, Framebuffer::Planes::ColorAndDepth);
    if (buffers.size() > Kept)
        buffers.pop_back();
    return buffers.front();
}

ImageEffect* FindEffect(const Camera& camera) {
    for (const auto& component : camera.Owner().Components())
        if (auto* effect = dynamic_cast<ImageEffect*>(component.get()); effect && effect->IsEnabled())
            return effect;
    return nullptr;
}

std::optional<Color> Backdrop(const Camera& camera) {
    if (camera.Clear == ClearMode::Sky)
        return Atmosphere::Current.Horizon;
    return camera.Clear == ClearMode::SolidColor ? std::optional(camera.Background) : std::nullopt;
}

/// The smallest block of pixels of `region` that holds all that looks above the horizon, where the direction of the
/// point (x, y) of the picture, each from -1 to 1, is `ahead + right x + up y`. None when nothing does.
std::optional<Region> AboveHorizon(const Region& region, Vector3 ahead, Vector3 right, Vector3 up) {
    // The height of the direction changes evenly across the picture, so the part above the horizon is the picture's
    // square cut by one straight line.
    const std::array<Vector2, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    const auto height = [&](Vector2 point) { return ahead.y + right.y * point.x + up.y * point.y; };
    std::optional<Rect> part;
    const auto include = [&](Vector2 point) {
        part = part ? Rect{glm::min(part->Min, point), glm::max(part->Max, point)} : Rect{point, point};
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 from = corners[i];
        const Vector2 to = corners[(i + 1) % corners.size()];
        if (height(from) > 0)
            include(from);
        if ((height(from) > 0) != (height(to) > 0))
            include(glm::mix(from, to, height(from) / (height(from) - height(to))));
    }
    if (!part)
        return std::nullopt;
    // A pixel more all round makes up for any rounding.
    const Vector2 size(region.Size);
    const glm::ivec2 min = glm::max(glm::ivec2(glm::floor((part->Min + 1.f) / 2.f * size)) - 1, 0);
    const glm::ivec2 max = glm::min(glm::ivec2(glm::ceil((part->Max + 1.f) / 2.f * size)) + 1, region.Size);
    return Region{region.Buffer, region.Origin + min, glm::max(max - min, 0)};
}

/// Below the horizon the sky has the colour that the picture was cleared to, so only what lies above it is drawn.
void DrawSky(const Camera& camera, const View& view, const Region& region) {
    const float halfHeight = std::tan(glm::radians(camera.FieldOfView) / 2);
    const Vector3 right = view.Right() * halfHeight * camera.Aspect();
    const Vector3 up = view.Up() * halfHeight;
    const std::optional<Region> above = AboveHorizon(region, view.Forward(), right, up);
    if (!above)
        return;
    Program& program = Program::Use("sky");
    program.Set("Right", Vector4(right, 0));
    program.Set("Up", Vector4(up, 0));
    SetBlending(false);
    SetDepthUse(true, false);
    glScissor(above->Origin.x, above->Origin.y, above->Size.x, above->Size.y);
    Program::FillViewport();
    glScissor(region.Origin.x, region.Origin.y, region.Size.x, region.Size.y);
}

void DrawScene(const Camera& camera, const Region& region, std::optional<Color> backdrop) {
    const DrawQueue queue(camera.Eye());
    const KeyLight key = KeyLight::Find();
    Shadows shadows;
    if (camera.ShadowDistance > camera.Near && !queue.Solid().empty())
        shadows = Screen::IsHighQuality() ? Shadows::Cast(camera, queue, key.Direction) : Shadows::Blobs(camera, queue);
    UploadLighting(camera, queue.Eye(), key, shadows);

    region.Clear(backdrop, camera.Clear != ClearMode::Nothing);
    for (const DrawItem* item : queue.Solid())
        DrawInWorld(*item, queue.Eye(), shadows.For(item->Box));
    if (camera.Clear == ClearMode::Sky)
        DrawSky(camera, queue.Eye(), region);
    for (const DrawItem* item : queue.SeeThrough())
        DrawInWorld(*item, queue.Eye(), shadows.For(item->Box));
    // Not in the first frame, which would only come later for it.
    if (!Application::IsHeadless() && !shadows.Macro.empty() && Time::FrameCount() > 1)
        for (const std::string_view macro : shadows.Macros())
            RehearseSurfaces(queue.Eye(), macro, region.Buffer == 0);
}

} // namespace

void DrawCamera(const Camera& camera, const Region& target) {
    const Region region = target.Part(camera.Viewport);
    if (region.Size.x == 0 || region.Size.y == 0)
        return;
    const std::optional<Color> backdrop = Backdrop(camera);
    ImageEffect* effect = FindEffect(camera);
    if (!effect && !Screen::IsHighQuality())
        return DrawScene(camera, region, backdrop);

    const Framebuffer& picture = WorkingBuffer(region.Size);
    DrawScene(camera, picture.Whole(), backdrop.value_or(Colors::Clear));
    SetDepthUse(false, false);
    SetBlending(!backdrop);
    if (effect)
        effect->Apply(picture, region);
    else
        Present(picture, region);
}

void Present(const Framebuffer& picture, const Region& destination, const Framebuffer* glow) {
    destination.Bind();
    picture.Colors().Bind(Unit::Picture);
    if (glow)
        glow->Colors().Bind(Unit::Bloom);
    Program::Use("present", fmt::format("{} {}", Screen::IsHighQuality() ? "SMOOTH" : "", glow ? "GLOW" : ""))
        .Set("Texel", 1.f / Vector2(picture.Size()));
    Program::FillViewport();
}
