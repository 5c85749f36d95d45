/*
 * Submits a mesh with its box in the world, and nothing while it has no model.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Frustum.h"
#include "engine/scene/SceneObject.h"

MeshRenderer::MeshRenderer(MeshPtr model, MaterialPtr material) : Model(std::move(model)) {
    // Mat belongs to the base class, so the initialiser list cannot set it.
    Mat = std::move(material);
}

Bounds MeshRenderer::WorldBounds() const {
    return Transformed(Model ? Model->LocalBounds() : Bounds{}, Owner().LocalToWorld());
}

void MeshRenderer::Submit(DrawQueue& queue) {
    if (Model)
        queue.AddMesh(*this, *Model, WorldBounds());
}
