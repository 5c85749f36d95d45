#pragma once

#include "engine/render/MeshData.h"
#include "engine/resources/Asset.h"

#include <memory>

class GpuMesh;
class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Triangles that renderers share. They go to the graphics driver when they are first drawn.
class Mesh : public Asset {
public:
    explicit Mesh(MeshData data);
    static MeshPtr Make(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

    const MeshData& Data() const { return Triangles; }
    const Bounds& LocalBounds() const { return Box; }
    /// Every vertex has its accent in its tint, so that no chequerboard needs working out.
    bool IsPlain() const { return Plain; }

private:
    friend class GpuMesh;

    MeshData Triangles;
    Bounds Box;
    bool Plain = true;
    mutable std::shared_ptr<GpuMesh> Uploaded;
};
