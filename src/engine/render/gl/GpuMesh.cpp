#include "engine/render/gl/GpuMesh.h"

#include <cstring>
#include <deque>

namespace {

/// The locations of the shaders' inputs.
enum Slot { Position, Uv, Tint, Normal, Accent, Bones, Finish };

template <class V>
void Describe(Slot slot, int count, GLenum type, std::size_t offset) {
    const bool isFraction = type == GL_UNSIGNED_BYTE && slot != Bones;
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, count, type, isFraction, sizeof(V), reinterpret_cast<const void*>(offset));
}

/// The first `count` items of the buffer bound to `target`; none if the driver cannot show them.
template <class T>
std::vector<T> Read(GLenum target, std::size_t count) {
    std::vector<T> items(count);
    const auto bytes = GLsizeiptr(std::span(items).size_bytes());
    const void* mapped = count > 0 ? glMapBufferRange(target, 0, bytes, GL_MAP_READ_BIT) : nullptr;
    if (!mapped)
        return {};
    std::memcpy(items.data(), mapped, std::size_t(bytes));
    glUnmapBuffer(target);
    return items;
}

/// A software driver starts to draw only at a flush, and anything that reads a picture waits until all of it is
/// drawn. Flushing every so many triangles lets it draw the first part of a pass while the rest is still being sent.
/// Each part holds memory until it is drawn, so no more than a few may wait.
void KeepDriverBusy(std::size_t triangles) {
    constexpr std::size_t Stint = 1500;
    constexpr std::size_t MostWaiting = 4;
    constexpr GLuint64 Patience = 1'000'000'000;
    static std::size_t sent = 0;
    static std::deque<GLsync> waiting;
    if ((sent += triangles) < Stint)
        return;
    sent = 0;
    waiting.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    if (waiting.size() > MostWaiting) {
        glClientWaitSync(waiting.front(), 0, Patience);
        glDeleteSync(waiting.front());
        waiting.pop_front();
    }
}

} // namespace

template <class V>
void GpuMesh::Fill(const std::vector<V>& vertices, const std::vector<std::uint32_t>& indices, GLenum usage) {
    glBindVertexArray(Layout);
    glBindBuffer(GL_ARRAY_BUFFER, Vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(vertices).size_bytes()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(), usage);
    VertexCount = vertices.size();
    IndexCount = indices.size();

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
        static_assert(offsetof(Vertex, SecondBoneWeight) == offsetof(Vertex, Bones) + 2);
        Describe<Vertex>(Bones, 3, GL_UNSIGNED_BYTE, offsetof(Vertex, Bones));
        static_assert(offsetof(Vertex, Glow) == offsetof(Vertex, Gloss) + 1);
        Describe<Vertex>(Finish, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, Gloss));
        mesh.HandedToDriver();
    }
    return *mesh.Uploaded;
}

const GpuMesh& GpuMesh::Of(const DrawList& list) {
    static GpuMesh stream;
    stream.Fill(list.Vertices(), list.Indices(), GL_STREAM_DRAW);
    return stream;
}

MeshData GpuMesh::ReadBack() const {
    // The triangles went with the context.
    if (!GlContext::IsAlive())
        return {};
    glBindVertexArray(Layout);
    glBindBuffer(GL_ARRAY_BUFFER, Vertices);
    return {Read<Vertex>(GL_ARRAY_BUFFER, VertexCount), Read<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, IndexCount)};
}

void GpuMesh::Draw(std::size_t firstIndex, std::size_t endIndex) const {
    glBindVertexArray(Layout);
    glDrawElements(GL_TRIANGLES, GLsizei(endIndex - firstIndex), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    KeepDriverBusy((endIndex - firstIndex) / 3);
}
