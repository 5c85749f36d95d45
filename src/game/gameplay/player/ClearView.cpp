#include "game/gameplay/player/ClearView.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/knockout/Sightline.h"

#include <algorithm>

namespace {

constexpr float LookInterval = 0.1f; ///< Real seconds between looks, over which the fading smooths.
/// Sight lines stop this far short of their point, so that the floor under the feet hides nothing.
constexpr float Spare = 0.25f;

/// Whether the line from `from` to `to` passes through the box.
bool Crosses(Vector3 from, Vector3 to, const Bounds& box) {
    const Vector3 line = to - from;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(line[axis]) < 1e-6f) {
            if (from[axis] < box.Min[axis] || from[axis] > box.Max[axis])
                return false;
            continue;
        }
        const float a = (box.Min[axis] - from[axis]) / line[axis];
        const float b = (box.Max[axis] - from[axis]) / line[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave)
            return false;
    }
    return true;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return !any(lessThan(a.Max, b.Min)) && !any(greaterThan(a.Min, b.Max));
}

/// A box round a world canvas, whichever way it turns to face the eye.
Bounds CanvasBounds(const Canvas& canvas) {
    const Rect rect = canvas.LocalRect();
    const Vector3 scale = canvas.Owner().WorldScale();
    const float reach = length(glm::max(glm::abs(rect.Min), glm::abs(rect.Max))) *
                        std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return {canvas.Owner().Position() - Vector3(reach), canvas.Owner().Position() + Vector3(reach)};
}

/// Where the lines of sight end: the middle of each part of the toy, and the corners of a box round it all, so that
/// what comes over the toy is seen at its outline, before it covers the middle.
std::vector<Vector3> SightPoints(const SceneObject& subject) {
    const auto* skin = subject.GetInChildren<SkinnedMeshRenderer>();
    const std::vector<Bounds> parts = skin ? skin->PartBounds() : std::vector<Bounds>{};
    if (parts.empty())
        return {subject.Position() + Axis::Up * 0.6f};
    std::vector<Vector3> points;
    Bounds whole = parts.front();
    for (const Bounds& part : parts) {
        points.push_back(part.Centre());
        whole = Union(whole, part);
    }
    // Drawn in a little, since the box is loose round the limbs.
    const Vector3 half = whole.Size() * 0.4f;
    for (int corner = 0; corner < 8; ++corner)
        points.push_back(whole.Centre() +
                         half * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1));
    return points;
}

/// The boxes that the renderer fills now and over the next `lead` seconds, if it is carried by a body.
std::vector<Bounds> Reach(const Renderer& renderer, float lead) {
    std::vector<Bounds> boxes;
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer); mesh && mesh->Model)
        boxes.push_back(mesh->WorldBounds());
    else if (const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(&renderer))
        boxes = skin->PartBounds();
    else if (const auto* canvas = renderer.Owner().Get<Canvas>())
        boxes.push_back(CanvasBounds(*canvas));
    if (const auto* body = renderer.Owner().GetInParents<RigidBody>(); body && !boxes.empty()) {
        const Vector3 ahead = body->Velocity() * lead;
        for (Bounds& box : boxes)
            box = Union(box, {box.Min + ahead, box.Max + ahead});
    }
    return boxes;
}

/// Whether the renderer crosses one of the lines of sight.
bool Hides(const Renderer& renderer, const std::vector<ClearView::Line>& lines, const Bounds& sweep, float lead) {
    std::vector<Bounds> boxes = Reach(renderer, lead);
    std::erase_if(boxes, [&](const Bounds& box) { return !Overlap(box, sweep); });
    const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer);
    for (const ClearView::Line& line : lines)
        for (const Bounds& box : boxes)
            // A mesh's box is loose, round a track or an arch, so its triangles have the last word.
            if (Crosses(line.From, line.To, box) && (!mesh || Sightline::Pierces(*mesh, line.From, line.To)))
                return true;
    return false;
}

} // namespace

float ClearView::Lead() const {
    return LookInterval + FadeTime;
}

bool ClearView::IsHazard(const SceneObject& object) {
    const int layer = object.Layer();
    return layer == Layers::Obstacle || layer == Layers::Boulder || layer == Layers::Foe ||
           object.Tag == Tags::Obstacle;
}

void ClearView::OnLateFrame() {
    const Camera* camera = Owner().Get<Camera>();
    if (!camera || !camera->IsEnabled())
        return RestoreAll();
    // A cut to this camera shows the clear view at once.
    const bool cut = !WasShowing;
    if (cut || !Subject)
        Subject = Scene::FindWithTag(Tags::Player);
    if (!Subject)
        return RestoreAll();
    WasShowing = true;
    if (const double now = Time::UnscaledNow(); cut || now >= NextLook) {
        const Vector3 position = Subject->Position();
        const float elapsed = float(now - LastLook);
        const Vector3 ahead = cut || elapsed <= 0 ? Vector3{} : (position - LastPosition) * (Lead() / elapsed);
        Look(Owner().Position(), *Subject, ahead);
        NextLook = now + LookInterval;
        LastLook = now;
        LastPosition = position;
    }
    Ease(cut ? 1 : Time::UnscaledDelta() / FadeTime);
}

void ClearView::OnDisable() {
    RestoreAll();
}

bool ClearView::IsCandidate(const Renderer& renderer, const SceneObject& subject) const {
    const SceneObject& object = renderer.Owner();
    if (dynamic_cast<const ParticleSystem*>(&renderer) || object.IsWithin(subject) ||
        (SparesHazards && IsHazard(object)))
        return false;
    const Material* surface = renderer.Mat.get();
    return !surface || !(surface->IsSeeThrough() || surface->Shade == Shading::Water) || object.Get<Canvas>();
}

void ClearView::Look(Vector3 eye, const SceneObject& subject, Vector3 ahead) {
    const std::vector<Vector3> ends = SightPoints(subject);
    std::vector<Line> lines;
    // Also as the eye and the toy will be once a fade has had time, so that it is under way before it is needed.
    for (const Vector3 shift : {Vector3{}, ahead})
        for (const Vector3 end : ends)
            lines.push_back(
                {eye + shift, end + shift - Normalised(end - eye) * std::min(Spare, distance(end, eye) / 2)});
    Bounds sweep{eye, eye};
    for (const Line& line : lines)
        sweep = Union(Union(sweep, {line.From, line.From}), {line.To, line.To});

    for (Fading& fading : Touched)
        fading.InTheWay = false;
    Renderer::ForEachLive([&](Renderer& renderer) {
        if (!IsCandidate(renderer, subject) || !Hides(renderer, lines, sweep, Lead()))
            return;
        const auto found = std::ranges::find_if(Touched, [&](const Fading& f) { return f.Shown.Get() == &renderer; });
        if (found != Touched.end())
            found->InTheWay = true;
        else
            Touched.push_back({renderer, true});
    });
}

void ClearView::Ease(float step) {
    std::erase_if(Touched, [](const Fading& fading) { return !fading.Shown; });
    for (const Fading& fading : Touched)
        fading.Shown->Opacity = MoveTowards(fading.Shown->Opacity, fading.InTheWay ? Faded : 1, step * (1 - Faded));
    std::erase_if(Touched, [](const Fading& fading) { return !fading.InTheWay && fading.Shown->Opacity >= 1; });
}

void ClearView::RestoreAll() {
    for (const Fading& fading : Touched)
        if (fading.Shown)
            fading.Shown->Opacity = 1;
    Touched.clear();
    WasShowing = false;
}
