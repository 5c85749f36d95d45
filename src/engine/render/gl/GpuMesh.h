#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlName.h"

/// Triangles in the driver's memory.
class GpuMesh {
public:
    /// Uploads the mesh if this is its first use.
    static const GpuMesh& Of(const Mesh& mesh);
    /// Uploads the list over the one before.
    static const GpuMesh& Of(const DrawList& list);

    void Draw() const { Draw(0, IndexCount); }
    void Draw(std::size_t firstIndex, std::size_t endIndex) const;
    /// The triangles of a mesh, as they were uploaded; none once the context has gone.
    MeshData ReadBack() const;

private:
    template <class V>
    void Fill(const std::vector<V>& vertices, const std::vector<std::uint32_t>& indices, GLenum usage);

    GlVertexArray Layout;
    GlBuffer Vertices;
    GlBuffer Indices;
    std::size_t VertexCount = 0;
    std::size_t IndexCount = 0;
};
