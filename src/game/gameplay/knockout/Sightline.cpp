#include "game/gameplay/knockout/Sightline.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/gameplay/Layers.h"

#include <algorithm>

namespace {

constexpr std::uint32_t Opaque = ~Layers::Mask(Layers::Avatar);
constexpr float Elbowroom = 0.3f; ///< Round the viewpoint.
constexpr float BodyRadius = 0.2f;
constexpr int Bearings = 12;
/// In degrees. The lowest looks under the track, at whatever floats there.
constexpr float Elevations[]{12, 35, 60};

/// Whether the line from `from` to `from + line` passes through a triangle.
bool PiercesMesh(const MeshData& mesh, Vector3 from, Vector3 line) {
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const Vector3 a = mesh.Vertices[mesh.Indices[i]].Position - from;
        const Vector3 b = mesh.Vertices[mesh.Indices[i + 1]].Position - from;
        const Vector3 c = mesh.Vertices[mesh.Indices[i + 2]].Position - from;
        const float ab = dot(line, cross(a, b));
        const float bc = dot(line, cross(b, c));
        if (ab * bc <= 0)
            continue;
        const float ca = dot(line, cross(c, a));
        if (ab * ca <= 0)
            continue;
        if (const float part = dot(a, cross(b, c)) / (ab + bc + ca); part > 0 && part < 1)
            return true;
    }
    return false;
}

/// Rails, posts, floats and scenery have no colliders. The water and what shows through hide nothing.
bool IsBehindDecoration(Vector3 from, Vector3 to) {
    bool hidden = false;
    Renderer::ForEachLive([&](const Renderer& renderer) {
        const auto* shown = hidden ? nullptr : dynamic_cast<const MeshRenderer*>(&renderer);
        const Material* surface = shown ? shown->Mat.get() : nullptr;
        if (shown && !(surface && (surface->IsSeeThrough() || surface->Shade == Shading::Water)))
            hidden = Sightline::Pierces(*shown, from, to);
    });
    return hidden;
}

bool IsBehindCollider(Vector3 target, Vector3 offset) {
    const float distance = length(offset);
    // From the outside in: a ray does not notice what it starts in, and a squashed body lies inside its crusher.
    return Physics::CheckSphere(target + offset, Elbowroom, Opaque) ||
           Physics::Raycast({target + offset, -offset / distance}, distance - BodyRadius, Opaque);
}

/// With a margin on every side, so that the view does not just graze what hid the target.
bool IsWideOpen(Vector3 target, Vector3 offset) {
    constexpr float Margin = 0.7f;
    const Vector3 side = normalize(cross(offset, Axis::Up)) * Margin;
    return !IsBehindCollider(target, offset + side) && !IsBehindCollider(target, offset - side) &&
           !IsBehindCollider(target, offset - Axis::Up * (Margin / 2)) && Sightline::IsClear(target, offset);
}

} // namespace

bool Sightline::Pierces(const MeshRenderer& shown, Vector3 from, Vector3 to) {
    if (!shown.Model)
        return false;
    const Bounds box = shown.WorldBounds();
    if (any(lessThan(box.Max, min(from, to))) || any(greaterThan(box.Min, max(from, to))))
        return false;
    const Vector3 start = shown.Owner().ToLocal(from);
    return PiercesMesh(shown.Model->Data(), start, shown.Owner().ToLocal(to) - start);
}

bool Sightline::IsClear(Vector3 target, Vector3 offset) {
    return length(offset) <= BodyRadius ||
           !(IsBehindCollider(target, offset) ||
             IsBehindDecoration(target + offset, target + normalize(offset) * BodyRadius));
}

Vector3 Sightline::NearestClear(Vector3 target, Vector3 offset) {
    if (IsClear(target, offset))
        return offset;
    std::vector<Vector3> others;
    for (const float elevation : Elevations)
        for (int bearing = 0; bearing < Bearings; ++bearing)
            others.push_back(Euler(-elevation, 360.f * float(bearing) / Bearings, 0) * Axis::Forward * length(offset));
    std::ranges::sort(others, std::greater(), [=](Vector3 other) { return dot(other, offset); });
    const auto found = std::ranges::find_if(others, [=](Vector3 other) { return IsWideOpen(target, other); });
    return found == others.end() ? offset : *found;
}
