#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

/// Draws a rigid mesh where its object is.
class MeshRenderer : public Renderer {
public:
    MeshPtr Model;

    explicit MeshRenderer(MeshPtr model = {}, MaterialPtr material = {});

    /// A box in the world that holds the whole mesh.
    Bounds WorldBounds() const;

private:
    void Submit(DrawQueue& queue) override;
};
