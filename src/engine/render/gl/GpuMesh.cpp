/*
 * Copies triangles into the driver's buffers and draws ranges of them. A mesh is uploaded once and
 * keeps its `GpuMesh`, while all draw lists share one that is refilled each time. Both go through
 * `Fill`, which leaves the layout and vertex buffer bound for any further `Describe` calls.
 */
#include "engine/render/gl/GpuMesh.h"

#include <cstring>

namespace {

/// The locations of the shaders' inputs.
enum Slot { Position, Uv, Tint, Normal, Accent, Bones, Finish };

template <class V>
void Describe(Slot slot, int count, GLenum type, std::size_t offset) {
    // Colour and finish bytes arrive in the shader as 0 to 1, so 255 becomes 1, but bone 3 has to
    // arrive as 3.
    const bool isFraction = type == GL_UNSIGNED_BYTE && slot != Bones;
    glEnableVertexAttribArray(slot);
    // Records the currently bound array buffer in the currently bound vertex array, so both have
    // to be bound beforehand.
    glVertexAttribPointer(slot, count, type, isFraction, sizeof(V), reinterpret_cast<const void*>(offset));
}

/// The first `count` items of the buffer bound to `target`; none if the driver cannot show them.
template <class T>
std::vector<T> Read(GLenum target, std::size_t count) {
    std::vector<T> items(count);
    const auto bytes = GLsizeiptr(std::span(items).size_bytes());
    // Mapping a range of no bytes is an error in OpenGL ES, so an empty buffer is not mapped.
    const void* mapped = count > 0 ? glMapBufferRange(target, 0, bytes, GL_MAP_READ_BIT) : nullptr;
    if (!mapped)
        return {};
    std::memcpy(items.data(), mapped, std::size_t(bytes));
    glUnmapBuffer(target);
    return items;
}

} // namespace

template <class V>
void GpuMesh::Fill(const std::vector<V>& vertices, const std::vector<std::uint32_t>& indices, GLenum usage) {
    // The vertex array remembers its index buffer. Binding `Indices` before `Layout` would attach
    // them to whichever layout was bound last.
    glBindVertexArray(Layout);
    glBindBuffer(GL_ARRAY_BUFFER, Vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(vertices).size_bytes()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(), usage);
    VertexCount = vertices.size();
    IndexCount = indices.size();

    // `Fill` asks only these three fields of `V`; the ones particular to `Vertex` are described in
    // `Of`.
    Describe<V>(Position, 3, GL_FLOAT, offsetof(V, Position));
    Describe<V>(Uv, 2, GL_FLOAT, offsetof(V, Uv));
    Describe<V>(Tint, 4, GL_UNSIGNED_BYTE, offsetof(V, Tint));
}

const GpuMesh& GpuMesh::Of(const Mesh& mesh) {
    if (!mesh.Uploaded) {
        mesh.Uploaded = std::make_shared<GpuMesh>();
        mesh.Uploaded->Fill(mesh.Data().Vertices, mesh.Data().Indices, GL_STATIC_DRAW);
        Describe<Vertex>(Normal, 3, GL_FLOAT, offsetof(Vertex, Normal));
        Describe<Vertex>(Accent, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Accent));
        // One input of three bytes covers the bones and the weight behind them, so they have to be
        // adjacent. The weight is thus not scaled either and arrives as 0 to 255.
        static_assert(offsetof(Vertex, SecondBoneWeight) == offsetof(Vertex, Bones) + 2);
        Describe<Vertex>(Bones, 3, GL_UNSIGNED_BYTE, offsetof(Vertex, Bones));
        static_assert(offsetof(Vertex, Glow) == offsetof(Vertex, Gloss) + 1);
        Describe<Vertex>(Finish, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, Gloss));
        // Comes after `Fill`, which still reads the mesh's data.
        mesh.HandedToDriver();
    }
    return *mesh.Uploaded;
}

// The next call overwrites the same buffers, so a list has to be drawn before another is passed
// in.
const GpuMesh& GpuMesh::Of(const DrawList& list) {
    static GpuMesh stream;
    stream.Fill(list.Vertices(), list.Indices(), GL_STREAM_DRAW);
    return stream;
}

// Reads the vertices as `Vertex`, the form in which a mesh is uploaded. Binding `Layout` brings
// its index buffer along; the array buffer is not part of it and is bound separately.
MeshData GpuMesh::ReadBack() const {
    // The triangles went with the context.
    if (!GlContext::IsAlive())
        return {};
    glBindVertexArray(Layout);
    glBindBuffer(GL_ARRAY_BUFFER, Vertices);
    return {Read<Vertex>(GL_ARRAY_BUFFER, VertexCount), Read<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, IndexCount)};
}

// `endIndex` is exclusive, and the offset is in bytes: 6 to 12 draws two triangles from byte 24.
void GpuMesh::Draw(std::size_t firstIndex, std::size_t endIndex) const {
    glBindVertexArray(Layout);
    glDrawElements(GL_TRIANGLES, GLsizei(endIndex - firstIndex), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}
