/*
 * Keeps a solid as a mesh and changes it by value. Most operations hand `With` a function that
 * edits one vertex at a time, while joining, reflecting and removing faces also deal with indices.
 * Patterns are stored in the vertices as two paints and a `Uv`, fixed from the positions at the
 * time of the call. The order therefore matters: stripes laid before a turn go round with the
 * solid, and `Painted` after a pattern wipes out its accent.
 */
#include "content/kit/Shape.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Kit {

namespace {

// How far the point is along the way, measured square to it and held between 0 and 1. From y = 0
// to y = 2, a point at 0.5 is at 0.25. The two ends must differ, or this divides zero by zero.
float Progress(Vector3 point, Vector3 from, Vector3 to) {
    return Clamp01(glm::dot(point - from, to - from) / glm::dot(to - from, to - from));
}

} // namespace

template <class Change>
Shape Shape::With(Change change) const {
    Shape copy = *this;
    for (Vertex& vertex : copy.Triangles.Vertices)
        change(vertex);
    return copy;
}

Shape::Shape(std::initializer_list<Shape> parts) {
    for (const Shape& part : parts)
        *this += part;
}

Shape& Shape::operator+=(const Shape& part) {
    // Taken before the vertices are added, as the part's indices count from its own first vertex.
    // After 24 vertices, its index 0 becomes 24.
    const auto base = std::uint32_t(Triangles.Vertices.size());
    Triangles.Vertices.insert(Triangles.Vertices.end(), part.Triangles.Vertices.begin(), part.Triangles.Vertices.end());
    for (const std::uint32_t index : part.Triangles.Indices)
        Triangles.Indices.push_back(base + index);
    return *this;
}

Bounds Shape::Extent() const {
    if (Triangles.Vertices.empty())
        return {};
    // Starts from a real vertex, so that the origin is not drawn into the bounds of a solid that
    // lies away from it.
    Bounds bounds{Triangles.Vertices[0].Position, Triangles.Vertices[0].Position};
    for (const Vertex& vertex : Triangles.Vertices)
        bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    return bounds;
}

Shape Shape::At(Vector3 offset) const {
    return With([&](Vertex& vertex) { vertex.Position += offset; });
}

Shape Shape::Turned(Quaternion rotation) const {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return With([&](Vertex& vertex) {
        vertex.Position = turn * vertex.Position;
        vertex.Normal = turn * vertex.Normal;
    });
}

Shape Shape::Scaled(Vector3 factors) const {
    Shape scaled = With([&](Vertex& vertex) {
        vertex.Position *= factors;
        // Normals scale inversely, or they would no longer stand square to the surface. Halving
        // the height turns (0.6, 0.8, 0) into about (0.35, 0.94, 0). No factor may be 0.
        vertex.Normal = Normalised(vertex.Normal / factors);
    });
    // An odd number of negative factors turns the solid inside out; swapping two corners of each
    // triangle makes it face outwards again. Two negative factors amount to a half turn and need
    // no swap.
    if (factors.x * factors.y * factors.z < 0)
        for (std::size_t i = 0; i < scaled.Triangles.Indices.size(); i += 3)
            std::swap(scaled.Triangles.Indices[i], scaled.Triangles.Indices[i + 1]);
    return scaled;
}

Shape Shape::Warped(const std::function<Vector3(Vector3)>& move) const {
    constexpr float Nudge = 2e-3f;
    return With([&](Vertex& vertex) {
        // Finds the new normal by moving two more points, a little way along the surface, and
        // crossing the directions they end up in. Where a sharp edge has a vertex for either side,
        // each works from its own normal, so the edge stays sharp.
        const Quaternion surface = LookRotation(vertex.Normal);
        const Vector3 moved = move(vertex.Position);
        const Vector3 u = move(vertex.Position + surface * Axis::Right * Nudge) - moved;
        const Vector3 v = move(vertex.Position + surface * Axis::Up * Nudge) - moved;
        vertex.Position = moved;
        // Dividing by `Nudge` brings the directions back to a length near 1; their product would
        // otherwise be about 4e-6. Where `move` squashes the surface to nothing, the old normal
        // stays.
        if (const Vector3 normal = Normalised(glm::cross(u / Nudge, v / Nudge)); normal != Vector3{})
            vertex.Normal = normal;
    });
}

Shape Shape::Mirrored(Vector3 axis) const {
    // `Axis::Right` gives the factors (-1, 1, 1), and `Scaled` then mends the triangles. This
    // works for the coordinate axes, and their sign makes no difference.
    return {*this, Scaled(Vector3{1} - 2.f * glm::abs(axis))};
}

Shape Shape::Repeated(int count, Vector3 step) const {
    Shape row;
    for (int i = 0; i < count; ++i)
        row += At(step * float(i));
    return row;
}

Shape Shape::Around(int count, Vector3 axis) const {
    Shape ring;
    for (int i = 0; i < count; ++i)
        ring += Turned(AngleAxis(360.f * float(i) / float(count), axis));
    return ring;
}

Shape Shape::Without(Vector3 direction) const {
    // Marks vertices that no kept triangle has used yet. Each is copied at its first use, so those
    // that belonged to removed triangles alone are left behind.
    constexpr std::uint32_t Unused = ~0u;
    std::vector<std::uint32_t> renumbered(Triangles.Vertices.size(), Unused);
    MeshData kept;
    for (std::size_t i = 0; i < Triangles.Indices.size(); i += 3) {
        const std::span corners(&Triangles.Indices[i], 3);
        // Within about 53 degrees of `direction`, which must have length 1. All three corners have
        // to pass, so a triangle that curves away at a rounded edge is kept.
        const auto faces = [&](auto index) { return glm::dot(Triangles.Vertices[index].Normal, direction) > 0.6f; };
        if (std::ranges::all_of(corners, faces))
            continue;
        for (const std::uint32_t index : corners) {
            if (renumbered[index] == Unused) {
                renumbered[index] = std::uint32_t(kept.Vertices.size());
                kept.Vertices.push_back(Triangles.Vertices[index]);
            }
            kept.Indices.push_back(renumbered[index]);
        }
    }
    return Shape(std::move(kept));
}

Shape Shape::Painted(Color color) const {
    // Setting both paints alike leaves no pattern to see until a later call sets another accent.
    return With([&](Vertex& vertex) { vertex.Tint = vertex.Accent = Pack(color); });
}

Shape Shape::Striped(Color accent, Vector3 direction, float width) const {
    // Makes U grow by 1 with each band: with a width of 0.5, a point 1.25 along gets 2.5 and lies
    // in the third.
    const Vector3 across = Normalised(direction) / width;
    return With([&](Vertex& vertex) {
        vertex.Accent = Pack(accent);
        vertex.Uv = {glm::dot(vertex.Position, across), 0.5f};
    });
}

Shape Shape::Chequered(Color accent, float size, Vector3 u, Vector3 v) const {
    return With([&](Vertex& vertex) {
        vertex.Accent = Pack(accent);
        vertex.Uv = Vector2{glm::dot(vertex.Position, u), glm::dot(vertex.Position, v)} / size;
    });
}

Shape Shape::Segmented(Color accent, int count) const {
    return With([&](Vertex& vertex) {
        vertex.Accent = Pack(accent);
        // Stretches the U that the solid was built with, from 0 to 1 round it or along it, to run
        // from 0 to `count`. After `Striped` or `Chequered` it would multiply theirs instead.
        vertex.Uv.x *= float(count);
    });
}

Shape Shape::Faded(Color color, Vector3 from, Vector3 to) const {
    return With([&](Vertex& vertex) {
        // The alpha limits the blend: at 0.5, a point halfway along is blended by 0.25.
        const float share = Progress(vertex.Position, from, to) * color.A;
        // Both paints are blended, so that a pattern fades along with its ground. Their own alpha
        // is kept.
        for (Color32* paint : {&vertex.Tint, &vertex.Accent})
            *paint = Pack(Lerp(Unpack(*paint), color.WithAlpha(Unpack(*paint).A), share));
    });
}

Shape Shape::Glossy(float gloss) const {
    return With([&](Vertex& vertex) { vertex.Gloss = ToByte(gloss); });
}

Shape Shape::Glowing(float glow) const {
    return With([&](Vertex& vertex) { vertex.Glow = ToByte(glow); });
}

Shape Shape::OnBone(int bone) const {
    return With([&](Vertex& vertex) {
        // Setting both bones and clearing the weight also undoes an earlier `Blending`.
        vertex.Bones = {std::uint8_t(bone), std::uint8_t(bone)};
        vertex.SecondBoneWeight = 0;
    });
}

Shape Shape::Blending(int bone, Vector3 from, Vector3 to) const {
    return With([&](Vertex& vertex) {
        // The first bone is left as it is, so `OnBone` has to come before this.
        vertex.Bones[1] = std::uint8_t(bone);
        vertex.SecondBoneWeight = ToByte(glm::smoothstep(0.f, 1.f, Progress(vertex.Position, from, to)));
    });
}

} // namespace Kit
