/*
 * Measures a mesh once, when it is made, so that its bounds and plainness stay known after the
 * triangles have gone to the driver. Data is const yet may refill the triangles through mutable
 * members.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Frustum.h"
#include "engine/render/gl/GpuMesh.h"

#include <array>
#include <optional>

Mesh::Mesh(MeshData data) : Triangles(std::move(data)) {
    if (Triangles.Vertices.empty())
        return;
    Box = {Triangles.Vertices.front().Position, Triangles.Vertices.front().Position};
    // Bone numbers are bytes, so 256 places cover them all.
    std::array<std::optional<Bounds>, 256> bones;
    for (const Vertex& vertex : Triangles.Vertices) {
        const Bounds point{vertex.Position, vertex.Position};
        Box = Union(Box, point);
        Plain = Plain && vertex.Accent == vertex.Tint;
        // With a second weight of 0 the index is 0 again, so the first bone is taken twice and the
        // unused second one gets no box.
        for (const int bone : {vertex.Bones[0], vertex.Bones[vertex.SecondBoneWeight > 0]})
            bones[bone] = Union(bones[bone].value_or(point), point);
    }
    for (int bone = 0; bone < int(bones.size()); ++bone)
        if (bones[bone])
            BoneBoxes.emplace_back(bone, *bones[bone]);
}

const MeshData& Mesh::Data() const {
    if (WithDriverOnly) {
        Triangles = Uploaded->ReadBack();
        WithDriverOnly = false;
    }
    return Triangles;
}

void Mesh::HandedToDriver() const {
    Triangles = MeshData();
    WithDriverOnly = true;
}
