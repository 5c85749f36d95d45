/*
 * Keeps the front of a solid as facets and lays flat marks on it as thin meshes. Include comes
 * first, since a mark clings to the solid as it is at that moment and does not move when more is
 * added. Patch and Stroke cut an outline into short edges, ask Claim for a height above the solid
 * and set their corners with Lay, which looks up the surface through Find and Cast. Claim
 * remembers the marks so far, so the order of calls decides which lies on top.
 */
#include "content/avatars/pieces/Projector.h"

#include <algorithm>

using namespace Kit;

namespace Toys {

namespace {

constexpr float FirstLift = 0.002f;

// A longer edge is cut so that it can bend with the solid: 0.13 becomes 1 + 2 = 3 pieces.
constexpr float LongestEdge = 0.06f;
constexpr float DegreesPerRing = 14;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

template <class Points>
Rect BoxOf(const Points& points) {
    // Needs at least one point.
    Rect box{points[0], points[0]};
    for (const Vector2 point : points)
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    return box;
}

Outline Subdivided(const Outline& outline, Ends ends) {
    Outline fine;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The last point of an open path has no edge to follow; an edge to itself has no length
        // and adds the point once.
        const bool isEnd = ends == Ends::Open && i + 1 == outline.size();
        const Vector2 from = outline[i], to = isEnd ? from : outline[(i + 1) % outline.size()];
        const int pieces = 1 + int(glm::distance(from, to) / LongestEdge);
        for (int piece = 0; piece < pieces; ++piece)
            fine.push_back(Lerp(from, to, float(piece) / float(pieces)));
    }
    return fine;
}

} // namespace

void Projector::Include(const Shape& solid) {
    const MeshData& mesh = solid.Data();
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        Facet facet;
        std::array<Vector2, 3> flat{};
        for (int corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = mesh.Vertices[mesh.Indices[i + corner]];
            facet.Corners[corner] = {vertex.Position, vertex.Normal};
            flat[corner] = vertex.Position;
        }
        const Rect box = BoxOf(flat);
        facet.Box = {box.Min - 1e-5f, box.Max + 1e-5f};
        // Drops facets that face away or stand edge-on. The same doubled area is the divisor in
        // Cast, so it must not be zero.
        if (Cross(flat[1] - flat[0], flat[2] - flat[0]) > 1e-8f)
            Facets.push_back(facet);
    }
}

std::optional<Projector::Hit> Projector::Cast(Vector2 point) const {
    std::optional<Hit> foremost;
    for (const auto& [box, corners] : Facets) {
        if (!box.Contains(point))
            continue;
        const auto from = [&](int corner) { return Vector2(corners[corner].Position) - point; };
        Vector3 share{Cross(from(1), from(2)), Cross(from(2), from(0)), Cross(from(0), from(1))};
        share /= share.x + share.y + share.z;
        // The slack catches points on the seam between two facets, which rounding could push out
        // of both.
        if (std::min({share.x, share.y, share.z}) < -1e-3f)
            continue;

        // Starts at zero, as the default normal would add to the blend.
        Hit hit{{}, {}};
        for (int i = 0; i < 3; ++i)
            hit = {hit.Position + share[i] * corners[i].Position, hit.Normal + share[i] * corners[i].Normal};
        // Marks follow the smooth form that the facets stand for, or the ridges between facets would cut through.
        float bulge = 0;
        for (int i = 0; i < 3; ++i)
            bulge += share[i] * glm::dot(corners[i].Position - hit.Position, corners[i].Normal) / 2;
        hit.Normal = Normalised(hit.Normal);
        // A hollow gives a negative bulge, which counts as none, and the upper limit holds marks
        // down at sharp edges.
        hit.Position += hit.Normal * std::clamp(bulge, 0.f, 0.006f);
        if (!foremost || hit.Position.z > foremost->Position.z)
            foremost = hit;
    }
    return foremost;
}

Projector::Hit Projector::Find(Vector2 point, Vector2 inside) const {
    constexpr int Tries = 24;
    for (int i = 0; i <= Tries; ++i)
        if (const std::optional<Hit> hit = Cast(Lerp(point, inside, float(i) / Tries)))
            return *hit;
    // With no hit on the whole way, the point lies at z = 0 and faces forward.
    return {{point, 0}};
}

float Projector::Claim(const Outline& outline) {
    const Rect box = BoxOf(outline);
    // A wide mark has long triangles, which cut deeper into a curve.
    const float gap = 0.001f + 0.011f * std::min(std::max(box.Size().x, box.Size().y), 0.35f);
    // Two overlapping marks 0.1 across have gaps of 0.0021 and lie at 0.0041 and 0.0062.
    float lift = FirstLift + gap;
    for (const Mark& mark : Marks)
        if (all(lessThan(box.Min, mark.Box.Max)) && all(lessThan(mark.Box.Min, box.Max)))
            lift = std::max(lift, mark.Lift + gap);
    Marks.push_back({box, lift});
    return lift;
}

Vertex Projector::Lay(Vector2 point, Vector2 inside, float lift) const {
    const Hit hit = Find(point, inside);
    return {hit.Position + hit.Normal * lift, hit.Normal};
}

Shape Projector::Patch(const Outline& outline) {
    const Outline rim = Subdivided(Anticlockwise(outline), Ends::Closed);
    const float lift = Claim(rim);
    Vector2 middle{};
    for (const Vector2 point : rim)
        middle += point / float(rim.size());

    MeshData mesh{{Lay(middle, middle, lift)}, {}};
    float bend = 0;
    for (const Vector2 point : rim) {
        mesh.Vertices.push_back(Lay(point, middle, lift));
        bend = std::max(bend, Angle(mesh.Vertices.back().Normal, mesh.Vertices.front().Normal));
    }
    // A bend of 30 degrees gives 1 + 2 = 3 rings; a flat patch is a single fan.
    const int rings = std::min(1 + int(bend / DegreesPerRing), 4);
    const auto count = std::uint32_t(rim.size());
    for (int ring = 1; ring <= rings; ++ring) {
        // Vertex 0 is the middle, so the rim starts at 1. The start must be taken before the next
        // ring is added.
        const auto first = std::uint32_t(mesh.Vertices.size()) - count;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t a = first + i, b = first + (i + 1) % count;
            if (ring == rings) {
                mesh.Indices.insert(mesh.Indices.end(), {0, a, b});
            } else {
                mesh.Vertices.push_back(Lay(Lerp(rim[i], middle, float(ring) / float(rings)), middle, lift));
                mesh.Indices.insert(mesh.Indices.end(), {a, b, b + count, a, b + count, a + count});
            }
        }
    }
    return Shape(std::move(mesh));
}

Shape Projector::Stroke(const Outline& points, float width) {
    Outline path = Subdivided(points, Ends::Open);
    // Both points would be thin ends; one between them gives the stroke its full width.
    if (path.size() == 2)
        path.insert(path.begin() + 1, (path[0] + path[1]) / 2.f);
    const int last = int(path.size()) - 1;
    Outline edges;
    for (int i = 0; i <= last; ++i) {
        const Vector2 along = glm::normalize(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
        const Vector2 left = Vector2{-along.y, along.x} * width * (i == 0 || i == last ? 0.28f : 0.5f);
        edges.insert(edges.end(), {path[i] + left, path[i] - left});
    }

    const float lift = Claim(edges);
    MeshData mesh;
    for (const Vector2 point : edges)
        mesh.Vertices.push_back(Lay(point, path[last / 2], lift));
    // Left and right edges alternate, so a step of 2 moves one quad along.
    for (std::uint32_t i = 0; i + 2 < edges.size(); i += 2)
        mesh.Indices.insert(mesh.Indices.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
    return Shape(std::move(mesh));
}

} // namespace Toys
