#include "engine/render/Mesh.h"

Mesh::Mesh(MeshData data) : Triangles(std::move(data)) {
    if (Triangles.Vertices.empty())
        return;
    Box = {Triangles.Vertices.front().Position, Triangles.Vertices.front().Position};
    for (const Vertex& vertex : Triangles.Vertices) {
        Box = {glm::min(Box.Min, vertex.Position), glm::max(Box.Max, vertex.Position)};
        Plain = Plain && vertex.Accent == vertex.Tint;
    }
}
