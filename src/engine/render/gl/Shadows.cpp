#include "engine/render/gl/Shadows.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/Triangles.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int DepthMapSide = 1024;
constexpr int BlobMapSide = 256;
constexpr float DeepestReceiver = 4; ///< Below the ground.
constexpr float HighestCaster = 12;  ///< Towards the light, from what is in sight.
constexpr float LongestBlob = 9;
/// A receiver under this many blobs or fewer works them out for itself, as world.glsl says.
constexpr std::size_t MostNearBlobs = 4;
/// For the map, and for up to `MostNearBlobs` worked out at the vertices.
constexpr std::array<std::string_view, 2> BlobMacros{"BLOBS", "FOUR_BLOBS"};

/// The corners of the part of the camera's view that can show shadows.
std::vector<Vector3> ShadowedCorners(const Camera& camera) {
    const Rect pixels = camera.PixelRect();
    const float floor = Atmosphere::Current.GroundLevel - DeepestReceiver;
    std::vector<Vector3> corners;
    for (const float x : {pixels.Min.x, pixels.Max.x}) {
        const auto corner = [&](float y, float distance) { return camera.ScreenToWorld({x, y, distance}); };
        const std::array side{corner(pixels.Min.y, camera.Near), corner(pixels.Min.y, camera.ShadowDistance),
                              corner(pixels.Max.y, camera.ShadowDistance), corner(pixels.Max.y, camera.Near)};
        const bool cut = side[0].y > floor;
        for (std::size_t i = 0; i < side.size(); ++i) {
            const Vector3 from = side[i];
            const Vector3 to = side[(i + 1) % side.size()];
            if (!cut || from.y > floor)
                corners.push_back(from);
            if (cut && (from.y > floor) != (to.y > floor))
                corners.push_back(Lerp(from, to, InverseLerp(from.y, to.y, floor)));
        }
    }
    return corners;
}

/// The box round the shadowed part of the view, in the space turned by `rotation`. It grows in steps and moves by
/// whole texels, so that the edges of shadows do not crawl when the camera moves.
Bounds FitMap(const Camera& camera, Quaternion rotation, int side) {
    const Quaternion toLight = glm::conjugate(rotation);
    const std::vector<Vector3> corners = ShadowedCorners(camera);
    Bounds box{toLight * corners.front(), toLight * corners.front()};
    for (const Vector3 corner : corners)
        box = Union(box, {toLight * corner, toLight * corner});

    const Vector2 size = glm::exp2(glm::ceil(glm::log2(Vector2(box.Size()) + 0.5f) * 4.f) / 4.f);
    const Vector2 texel = size / float(side);
    const Vector2 min = glm::floor((Vector2(box.Centre()) - size / 2.f) / texel) * texel;
    return {{min, box.Min.z - HighestCaster}, {min + size, box.Max.z}};
}

Matrix4 WorldToClip(const Bounds& box, Quaternion rotation) {
    return glm::orthoLH_NO(box.Min.x, box.Max.x, box.Min.y, box.Max.y, box.Min.z, box.Max.z) *
           glm::mat4_cast(glm::conjugate(rotation));
}

Shadows Finish(std::string_view macro, const Framebuffer& map, const Bounds& box, const Matrix4& offsetToClip) {
    map.Colors().Bind(Unit::Shadows);
    return {macro, Compose(Vector3(0.5f), NoRotation, Vector3(0.5f)) * offsetToClip,
            std::max(box.Size().x, box.Size().y) / float(map.Size().x)};
}

/// Half the sides of the ground that an item covers, as it is turned.
std::array<Vector3, 2> Footprint(const DrawItem& item) {
    const Vector3 reach = item.Box.Size() / 2.f;
    if (!item.Skin.empty())
        return {Axis::Right * reach.x * 0.8f, Axis::Forward * reach.z * 0.8f};

    const glm::mat3 turn = item.Placement;
    const Vector3 half = item.Model->LocalBounds().Size() / 2.f;
    std::array<Vector3, 3> axes{};
    for (int axis = 0; axis < 3; ++axis)
        axes[axis] = turn[axis] * half[axis] * Vector3(1, 0, 1);
    const Vector3 along = Normalised(std::ranges::max(axes, {}, [](Vector3 axis) { return glm::length(axis); }));
    const auto spread = [&](Vector3 way) {
        return way * glm::length(Vector3(glm::dot(axes[0], way), glm::dot(axes[1], way), glm::dot(axes[2], way)));
    };
    return {spread(along), spread(glm::cross(along, Axis::Up))};
}

/// Red is the blob's darkness, and green the depth in the map from which on things lie under it. Returns what a
/// receiver needs to work it out itself.
std::optional<Shadows::Blob> AddBlob(DrawList& blobs, const DrawItem& item, const Bounds& map, Vector3 eye) {
    const float ground = Atmosphere::Current.GroundLevel;
    const Vector3 size = item.Box.Size();
    if (item.Box.Min.y < ground - 0.3f || item.Box.Max.y < ground + 0.15f || std::max(size.x, size.z) > LongestBlob)
        return std::nullopt;
    const float underside = item.Box.Min.y + std::min(size.y / 4, 0.3f);
    const float darkness = Lerp(1.f, 0.6f, (item.Box.Min.y - ground) / 5);
    const auto soften = [](Vector3 half) { return half * 1.1f + Normalised(half) * 0.1f; };
    const auto [along, across] = Footprint(item);
    const Vector3 right = soften(along);
    const Vector3 up = soften(across);
    // Both lie flat, and at right angles.
    const Vector2 u = Vector2(right.x, right.z) / glm::dot(right, right);
    const Vector2 v = Vector2(up.x, up.z) / glm::dot(up, up);
    if (!std::isfinite(u.x + u.y + v.x + v.y))
        return std::nullopt;
    const Vector3 centre = item.Box.Centre();
    blobs.AddQuad(centre, right, up, Pack({darkness, InverseLerp(map.Max.z, map.Min.z, -underside), 0}),
                  {{-1, -1}, {1, 1}});

    // The shader fades a blob in over a 120th of the map's depth above its underside; a margin covers that.
    constexpr float DepthMargin = 0.25f;
    const Vector3 spread = glm::abs(right) + glm::abs(up);
    const Vector2 fromEye(centre.x - eye.x, centre.z - eye.z);
    return Shadows::Blob{.Reach = {{centre.x - spread.x, ground - DeepestReceiver, centre.z - spread.z},
                                   {centre.x + spread.x, underside + DepthMargin, centre.z + spread.z}},
                         .Axes = {u, v},
                         .Place = {-glm::dot(fromEye, u), -glm::dot(fromEye, v), darkness, underside - eye.y}};
}

/// Whether anything that the box can shadow may be in sight: it is swept along the light down to the lowest receiver.
bool ShadowMayBeSeen(const Bounds& box, Vector3 lightDirection, const Frustum& sight) {
    if (lightDirection.y >= 0)
        return true;
    const float floor = Atmosphere::Current.GroundLevel - DeepestReceiver;
    const Vector3 sweep = lightDirection * (std::max(box.Max.y - floor, 0.f) / -lightDirection.y);
    return sight.MaySee(Union(box, {box.Min + sweep, box.Max + sweep}));
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.Min, b.Max)) && glm::all(glm::lessThanEqual(b.Min, a.Max));
}

} // namespace

Shadows Shadows::Cast(const Camera& camera, const DrawQueue& queue, Vector3 lightDirection) {
    static const Framebuffer map(glm::ivec2(DepthMapSide), Framebuffer::Planes::Depth);
    const Quaternion rotation = LookRotation(lightDirection);
    const Bounds box = FitMap(camera, rotation, DepthMapSide);
    const Frustum lit(WorldToClip(box, rotation));
    const Frustum sight(queue.Eye().WorldToClip());
    const Vector3 eye = queue.Eye().Position;
    const Matrix4 offsetToClip = glm::translate(WorldToClip(box, rotation), eye);

    map.Whole().Clear({}, true);
    SetBlending(false);
    SetDepthUse(true, true);
    for (const DrawItem* item : queue.Casters()) {
        if (!lit.MaySee(item->Box) || !ShadowMayBeSeen(item->Box, lightDirection, sight))
            continue;
        Program& program = Program::Use("caster", item->Skin.empty() ? "" : "SKINNED");
        program.Set("ToClip", offsetToClip);
        DrawPlaced(program, *item, eye);
    }
    return Finish("SHADOW_MAP", map, box, offsetToClip);
}

Shadows Shadows::Blobs(const Camera& camera, const DrawQueue& queue) {
    static const Framebuffer map(glm::ivec2(BlobMapSide), Framebuffer::Planes::Color);
    const Quaternion down = Euler(90, 0, 0);
    Bounds box = FitMap(camera, down, BlobMapSide);
    box.Min.z = -(Atmosphere::Current.GroundLevel + HighestCaster);
    box.Max.z = -(Atmosphere::Current.GroundLevel - DeepestReceiver);

    DrawList blobs;
    std::vector<Blob> casts;
    for (const DrawItem* item : queue.Casters())
        if (const std::optional<Blob> cast = AddBlob(blobs, *item, box, queue.Eye().Position))
            casts.push_back(*cast);

    map.Whole().Clear(Colors::Clear, false);
    SetBlending(true);
    SetDepthUse(false, false);
    glDisable(GL_CULL_FACE);
    glBlendEquation(GL_MAX);
    Program::Use("list", "BLOB").Set("ToClip", WorldToClip(box, down));
    GpuMesh::Of(blobs).Draw();
    glBlendEquation(GL_FUNC_ADD);
    Shadows shadows = Finish("BLOBS", map, box, glm::translate(WorldToClip(box, down), queue.Eye().Position));
    shadows.BlobCasts = std::move(casts);
    return shadows;
}

std::vector<std::string_view> Shadows::Macros() const {
    if (Macro != "BLOBS")
        return {Macro};
    std::vector<std::string_view> macros{BlobMacros.begin(), BlobMacros.end()};
    macros.emplace_back();
    return macros;
}

ReceivedShadows Shadows::For(const Bounds& box) const {
    if (Macro != "BLOBS")
        return {Macro};
    ReceivedShadows received;
    std::size_t count = 0;
    for (const Blob& blob : BlobCasts) {
        if (!Overlap(blob.Reach, box))
            continue;
        if (++count <= MostNearBlobs)
            received.Blobs.insert(received.Blobs.end(), {blob.Axes, blob.Place});
    }
    if (count > MostNearBlobs) {
        received.Blobs.clear();
        received.Macro = Macro;
    } else if (count > 0) {
        // An absent one has no darkness.
        received.Macro = BlobMacros[1];
        received.Blobs.resize(2 * MostNearBlobs, Vector4(0));
    }
    return received;
}
