#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

/// Draws a mesh whose vertices follow bones, wherever in the scene those are.
class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr int MaxBones = 32;

    MeshPtr Model;
    std::vector<Ref<SceneObject>> Bones; ///< As the vertices number them. The vertices of a lost bone stay at rest.
    std::vector<Matrix4> BindPoses;      ///< For each bone, from the mesh's space to the bone's when at rest.

    explicit SkinnedMeshRenderer(MeshPtr model = {}, MaterialPtr material = {});

    /// Takes the bones as they stand now, relative to this object, as the pose that the mesh was modelled in.
    void Bind(std::vector<Ref<SceneObject>> bones);
    /// A box in the world that holds the mesh in its present pose.
    Bounds WorldBounds() const;
    /// A box in the world for what each bone carries, in the present pose: a closer fit than the one box.
    std::vector<Bounds> PartBounds() const;

private:
    void Submit(DrawQueue& queue) override;
    /// For each bone, from the mesh's space to the world.
    std::vector<Matrix4> Skin() const;
    Bounds BoundsUnder(const std::vector<Matrix4>& skin) const;
    std::vector<Bounds> PartsUnder(const std::vector<Matrix4>& skin) const;
};
