/*
 * Poses a mesh by its bones. `Bind` records how the mesh lies relative to each bone at rest, and
 * `Skin` joins that with where the bones are now. The boxes and the draw queue all work from the
 * matrices of `Skin`.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Frustum.h"

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr model, MaterialPtr material) : Model(std::move(model)) {
    Mat = std::move(material);
}

void SkinnedMeshRenderer::Bind(std::vector<Ref<SceneObject>> bones) {
    Bones = std::move(bones);
    BindPoses.clear();
    // Leads from the mesh through the world into the bone: with the object at x = 5 and the bone
    // at 7, a mesh point at 2 becomes 0. A lost bone still gets an entry, so that the numbering
    // holds.
    for (const Ref<SceneObject>& bone : Bones)
        BindPoses.push_back(bone ? glm::inverse(bone->LocalToWorld()) * Owner().LocalToWorld() : Matrix4(1));
}

std::vector<Matrix4> SkinnedMeshRenderer::Skin() const {
    // Slots without a bone keep the object's own matrix, so their vertices move rigidly with it.
    std::vector<Matrix4> skin(MaxBones, Owner().LocalToWorld());
    for (std::size_t i = 0; i < std::min({Bones.size(), BindPoses.size(), skin.size()}); ++i)
        if (Bones[i])
            skin[i] = Bones[i]->LocalToWorld() * BindPoses[i];
    return skin;
}

std::vector<Bounds> SkinnedMeshRenderer::PartsUnder(const std::vector<Matrix4>& skin) const {
    std::vector<Bounds> parts;
    for (const auto& [bone, box] : Model ? Model->BoneBounds() : std::span<const std::pair<int, Bounds>>{})
        parts.push_back(Transformed(box, skin[bone % MaxBones]));
    return parts;
}

Bounds SkinnedMeshRenderer::BoundsUnder(const std::vector<Matrix4>& skin) const {
    std::optional<Bounds> all;
    // Starting from the first part keeps the world's origin out of the box.
    for (const Bounds& part : PartsUnder(skin))
        all = Union(all.value_or(part), part);
    return all.value_or(Bounds{Owner().Position(), Owner().Position()});
}

std::vector<Bounds> SkinnedMeshRenderer::PartBounds() const {
    return PartsUnder(Skin());
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return BoundsUnder(Skin());
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) {
    if (!Model)
        return;
    std::vector<Matrix4> skin = Skin();
    // Measured before `skin` is moved into the queue.
    const Bounds box = BoundsUnder(skin);
    queue.AddMesh(*this, *Model, box, std::move(skin));
}
