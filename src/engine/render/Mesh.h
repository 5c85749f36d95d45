#pragma once

#include "engine/render/MeshData.h"
#include "engine/resources/Asset.h"

#include <memory>
#include <span>
#include <utility>

class GpuMesh;
class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Triangles that renderers share. They go to the graphics driver when they are first drawn, and are let go here
/// once the driver has its own copy: asking for them again reads them back.
class Mesh : public Asset {
public:
    explicit Mesh(MeshData data);
    static MeshPtr Make(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

    const MeshData& Data() const;
    const Bounds& LocalBounds() const { return Box; }
    /// Every vertex has its accent in its tint, so that no chequerboard needs working out.
    bool IsPlain() const { return Plain; }
    /// For each bone that moves a vertex, in the order of their numbers: a box round the vertices that it moves.
    std::span<const std::pair<int, Bounds>> BoneBounds() const { return BoneBoxes; }

private:
    friend class GpuMesh;

    /// Called once the driver has its own copy of the triangles.
    void HandedToDriver() const;

    mutable MeshData Triangles;
    mutable bool WithDriverOnly = false;
    Bounds Box;
    bool Plain = true;
    std::vector<std::pair<int, Bounds>> BoneBoxes;
    mutable std::shared_ptr<GpuMesh> Uploaded;
};
