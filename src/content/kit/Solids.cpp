/*
 * Builds solids as grids of vertices. Most describe a profile, as distance from the axis and
 * height, which `Revolve` turns about y; the box, the extrusion and the tube give `Sheet` a
 * function of their own. Each vertex brings its normal, and `AddTriangle` orders the corners to
 * agree with it, so a builder must get its normals to point outwards but need not mind the order
 * of its rows. Grids that close on themselves repeat their first column at the end.
 */
#include "content/kit/Solids.h"

#include <algorithm>

namespace Kit {

namespace {

/// A point of an outline with the direction its surface faces.
struct RimPoint {
    // In a profile x is the distance from the axis and y the height; in the section of an
    // extrusion they are the shift outwards and z.
    Vector2 Position;
    Vector2 Normal;
    Vector2 Mitre; ///< Moves the point so that both its edges shift outwards by 1.
};

/// Smooth corners give one point and sharp ones two. The longer edge has more say, so that flat sides stay flat.
std::vector<RimPoint> RimOf(const Outline& outline, Ends ends) {
    // Corners that turn by less than about 63 degrees are shaded as smooth. Those of a box, with a
    // cosine of 0, are sharp.
    constexpr float SharpCosine = 0.45f;
    const int count = int(outline.size());
    const auto edgeAfter = [&](int index) {
        // The ends of an open outline have one edge, which counts as both before and after. In a
        // closed one, index -1 wraps to the last edge.
        index = ends == Ends::Open ? std::clamp(index, 0, count - 2) : (index + count) % count;
        const Vector2 along = outline[(index + 1) % count] - outline[index];
        // Points to the right of the way the outline runs, which is outwards if it runs
        // anticlockwise, or upwards for a profile. It keeps the edge's length, which weights the
        // smooth normal.
        return Vector2{along.y, -along.x};
    };

    std::vector<RimPoint> rim;
    for (int i = 0; i < count; ++i) {
        const Vector2 before = edgeAfter(i - 1), after = edgeAfter(i);
        const Vector2 a = glm::normalize(before), b = glm::normalize(after);
        // At a right angle, (1, 0) and (0, 1) give (1, 1), which moves both edges by 1. The floor
        // of 0.4 stops the point from shooting far out where the outline doubles back.
        const Vector2 mitre = (a + b) / std::max(1 + glm::dot(a, b), 0.4f);
        if (glm::dot(a, b) > SharpCosine) {
            rim.push_back({outline[i], glm::normalize(before + after), mitre});
        } else {
            rim.push_back({outline[i], a, mitre});
            rim.push_back({outline[i], b, mitre});
        }
    }
    return rim;
}

/// Adds a triangle facing the way its normals do, unless it has no area.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex &va = mesh.Vertices[a], &vb = mesh.Vertices[b], &vc = mesh.Vertices[c];
    const Vector3 facing = glm::cross(vb.Position - va.Position, vc.Position - va.Position);
    // Rows that lie on the axis shrink to a point, which leaves one triangle of each pair without
    // area.
    if (glm::length(facing) < 1e-7f)
        return;
    if (glm::dot(facing, va.Normal + vb.Normal + vc.Normal) < 0)
        std::swap(b, c);
    mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
}

/// A sheet through `rows` by `columns` vertices.
template <class VertexAt>
MeshData Sheet(int rows, int columns, VertexAt vertexAt) {
    MeshData mesh;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            mesh.Vertices.push_back(vertexAt(row, column));
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // Vertices are stored row by row, so the one in the next row is `columns` further on.
            const int corner = row * columns + column;
            AddTriangle(mesh, corner, corner + 1, corner + columns + 1);
            AddTriangle(mesh, corner, corner + columns + 1, corner + columns);
        }
    }
    return mesh;
}

Shape Revolve(const std::vector<RimPoint>& profile, int sides) {
    // The extra column lies exactly on the first, thanks to the remainder below, but has a U of 1
    // instead of 0. Sharing the first column would run the whole pattern backwards across the last
    // strip.
    return Shape(Sheet(int(profile.size()), sides + 1, [&](int row, int side) {
        const RimPoint& point = profile[row];
        const float share = float(side) / float(sides);
        // The angle starts at +z and goes towards +x, hence `out.y` for x and `out.x` for z.
        const Vector2 out = Polar(1, 360.f * float(side % sides) / float(sides));
        return Vertex{{out.y * point.Position.x, point.Position.y, out.x * point.Position.x},
                      {out.y * point.Normal.x, point.Normal.y, out.x * point.Normal.x},
                      {share, 0.5f}};
    }));
}

/// Adds a piece of a circle to a profile, with exact normals.
void AddArc(std::vector<RimPoint>& profile, Vector2 centre, float radius, float from, float to, int pieces) {
    // A point on the unit circle is its own normal, so it serves for both.
    for (const Vector2 normal : ArcOutline(1, from, to, std::max(pieces, 1)))
        profile.push_back({centre + normal * radius, normal, normal});
}

Shape Flat(const Outline& outline, float z, float facing) {
    MeshData mesh;
    for (const Vector2 point : outline)
        mesh.Vertices.push_back({{point, z}, {0, 0, facing}});
    // `Triangulate` needs the outline anticlockwise. Whichever way the sheet faces, `AddTriangle`
    // turns its triangles to match, so one outline does for front and back.
    for (const auto [a, b, c] : Triangulate(outline))
        AddTriangle(mesh, a, b, c);
    return Shape(std::move(mesh));
}

// A smooth curve through every point of the path. Three points at four pieces per leg give 2 * 4 +
// 1 = 9.
std::vector<Vector3> Flowing(const std::vector<Vector3>& path, int piecesPerLeg) {
    const int last = int(path.size()) - 1;
    const auto at = [&](int index) { return path[std::clamp(index, 0, last)]; };
    std::vector<Vector3> points;
    for (int leg = 0; leg < last; ++leg) {
        // Each leg is a cubic curve whose handles follow the line between a point's two
        // neighbours, so legs join without a kink. At the ends, where a neighbour is lacking, `at`
        // repeats the end point.
        const Vector3 leave = at(leg) + (at(leg + 1) - at(leg - 1)) / 6.f;
        const Vector3 arrive = at(leg + 1) - (at(leg + 2) - at(leg)) / 6.f;
        // Stops short of t = 1, because the next leg begins there; the end of the last leg is
        // added after the loop.
        for (int piece = 0; piece < piecesPerLeg; ++piece) {
            const float t = float(piece) / float(piecesPerLeg), s = 1 - t;
            points.push_back(s * s * s * at(leg) + 3 * s * t * (s * leave + t * arrive) + t * t * t * at(leg + 1));
        }
    }
    points.push_back(path.back());
    return points;
}

} // namespace

Shape RoundedBox(Vector3 size, float radius, int pieces) {
    // Limited to half the shortest side, or the core would turn negative: a box of (2, 2, 0.4)
    // gets at most 0.2.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vector3 core = size / 2.f - radius;
    const int perCorner = pieces + 1;
    // A sphere cut into its eighths, which are pulled apart to the corners.
    MeshData mesh = Sheet(2 * perCorner, 4 * perCorner + 1, [&](int row, int column) {
        // With two pieces, columns 0 to 2 belong to the first corner and 3 to 5 to the second.
        // Columns 2 and 3 both look along 90 degrees but sit at different corners, and the flat
        // side spans the gap. The last column wraps round to quarter 0.
        const int quarter = column / perCorner % 4;
        const int half = row / perCorner;
        const Vector2 out = Polar(1, 90 * (float(quarter) + float(column % perCorner) / float(pieces)));
        const Vector2 rise = Polar(1, 90 * (float(half - 1) + float(row % perCorner) / float(pieces)));
        const Vector3 normal{out.x * rise.x, rise.y, out.y * rise.x};
        const Vector3 corner{quarter == 0 || quarter == 3 ? 1 : -1, half ? 1 : -1, quarter < 2 ? 1 : -1};
        return Vertex{corner * core + normal * radius, normal};
    });
    // The first and last rows look straight down and up and hold just four different places, the
    // corners of the lids. The sheet ends there, so two triangles close each lid.
    for (const int lid : {0, (2 * perCorner - 1) * (4 * perCorner + 1)}) {
        AddTriangle(mesh, lid, lid + perCorner, lid + 2 * perCorner);
        AddTriangle(mesh, lid, lid + 2 * perCorner, lid + 3 * perCorner);
    }
    return Shape(std::move(mesh));
}

Shape Sphere(float radius, int sides) {
    return Dome(radius, 180, sides);
}

Shape Dome(float radius, float degrees, int sides) {
    std::vector<RimPoint> profile;
    // Runs from the rim up to the top, with the angle measured down from there, and leaves the
    // underside open. The pieces follow the angle covered: a sphere of 16 sides gets 16 * 180 /
    // 310, rounded up to 10.
    AddArc(profile, {}, radius, 90 - degrees, 90, int(std::ceil(float(sides) * degrees / 310)));
    return Revolve(profile, sides);
}

Shape Capsule(Vector3 from, Vector3 to, float radius, int sides) {
    std::vector<RimPoint> profile;
    // Built upright from the origin, then turned and moved into place. The straight side needs no
    // points of its own, as the sheet joins the end of the lower arc to the start of the upper
    // one.
    AddArc(profile, {}, radius, -90, 0, (sides + 2) / 4);
    AddArc(profile, {0, glm::distance(from, to)}, radius, 0, 90, (sides + 2) / 4);
    return Revolve(profile, sides).Pointing(to - from).At(from);
}

Shape Cylinder(float radius, float height, float bevel, int sides) {
    // Held to the radius and half the height, so that the two bevels cannot pass the axis or each
    // other.
    bevel = std::min({bevel, radius, height / 2});
    const int pieces = bevel > radius / 8 ? 2 : 1;
    // Starting and ending on the axis closes the lids. The arcs begin and end with the same
    // upright normals, which keeps the lids flat in shading.
    std::vector<RimPoint> profile{{{0, -height / 2}, {0, -1}}};
    AddArc(profile, {radius - bevel, bevel - height / 2}, bevel, -90, 0, pieces);
    AddArc(profile, {radius - bevel, height / 2 - bevel}, bevel, 0, 90, pieces);
    profile.push_back({{0, height / 2}, {0, 1}});
    return Revolve(profile, sides);
}

Shape Cone(float radius, float height, int sides) {
    const Vector2 slope = glm::normalize(Vector2{height, radius});
    // The rim is listed twice, facing down and then outwards, for a crisp edge. The point near the
    // top stands above the straight line, at 0.94 of the height instead of 0.86, which blunts the
    // tip.
    return Revolve({{{0, 0}, {0, -1}},
                    {{radius, 0}, {0, -1}},
                    {{radius, 0}, slope},
                    {{radius * 0.14f, height * 0.94f}, slope},
                    {{0, height}, {0, 1}}},
                   sides);
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    std::vector<RimPoint> profile;
    // A full circle, whose last row falls on the first and closes the tube.
    AddArc(profile, {radius, 0}, thickness, 0, 360, tubeSides);
    return Revolve(profile, sides);
}

Shape Decal(const Outline& outline) {
    // Laid out facing -z, then tipped over by a quarter turn so that it faces up.
    return Flat(Anticlockwise(outline), 0, -1).Turned(90, 0, 0);
}

Shape Lathe(const Outline& profile, int sides) {
    std::vector<RimPoint> rim = RimOf(profile, Ends::Open);
    // An end on the axis that is nearly level gets an exactly upright normal, so that the sides
    // meeting there agree and no crease shows. Steeper tips, as on a cone, stay as they are.
    for (RimPoint* end : {&rim.front(), &rim.back()})
        if (end->Position.x == 0 && std::abs(end->Normal.y) > 0.7f)
            end->Normal = {0, std::copysign(1.f, end->Normal.y)};
    return Revolve(rim, sides);
}

Shape Extrude(const Outline& outline, float depth, float bevel) {
    bevel = std::min(bevel, depth / 2);
    const std::vector<RimPoint> rim = RimOf(Anticlockwise(outline), Ends::Closed);
    // The cut through the rim, as (outwards, z).
    std::vector<RimPoint> section;
    // The outward part goes from -bevel to 0 and back, so the bevel is cut out of the outline and
    // never widens it.
    AddArc(section, {-bevel, bevel - depth / 2}, bevel, -90, 0, 1);
    AddArc(section, {-bevel, depth / 2 - bevel}, bevel, 0, 90, 1);

    Shape solid(Sheet(int(section.size()), int(rim.size()) + 1, [&](int row, int column) {
        const RimPoint &cut = section[row], &point = rim[column % rim.size()];
        return Vertex{{point.Position + point.Mitre * cut.Position.x, cut.Position.y},
                      {point.Normal * cut.Normal.x, cut.Normal.y}};
    }));
    // The rim drawn in by the bevel, which is where the first and last rows of the sheet lie, so
    // the faces meet it without a gap. A sharp corner has two rim points in one place, and the
    // repeat is dropped: a box has 8 rim points but a face of 4.
    Outline face;
    for (const RimPoint& point : rim)
        if (const Vector2 inset = point.Position - point.Mitre * bevel; face.empty() || face.back() != inset)
            face.push_back(inset);
    return {solid, Flat(face, depth / 2, 1), Flat(face, -depth / 2, -1)};
}

Shape Tube(const std::vector<Vector3>& path, float startRadius, float endRadius, int sides, int piecesPerLeg) {
    // A path of two points is straight and needs no more pieces. Fewer than two would leave no
    // length to share out below.
    const std::vector<Vector3> points = Flowing(path, path.size() > 2 ? piecesPerLeg : 1);
    const int last = int(points.size()) - 1;
    std::vector<Quaternion> frames;
    for (int i = 0; i <= last; ++i) {
        // Each ring turns no more than it must from the one before, so the tube never twists.
        const Quaternion previous = i ? frames.back() : NoRotation;
        // Taken from the point before to the one after, so that a ring at a bend halves the angle;
        // the end rings follow their single neighbour.
        const Vector3 along = points[std::min(i + 1, last)] - points[std::max(i - 1, 0)];
        frames.push_back(FromToRotation(previous * Axis::Forward, along) * previous);
    }

    constexpr int CapRings = 2;
    return Shape(Sheet(last + 1 + 2 * CapRings, sides + 1, [&](int row, int side) {
        const int ring = std::clamp(row - CapRings, 0, last);
        const float share = float(ring) / float(last);
        // The angle is 0 along the tube itself. In the extra rows at the start it goes through -90
        // and -45, at the end through 45 and 90, so each end closes in a half ball of that end's
        // radius.
        const Vector2 cap = Polar(1, 90.f * float(row - CapRings - ring) / CapRings);
        const Vector3 normal = frames[ring] * Vector3{Polar(cap.x, 360.f * float(side % sides) / float(sides)), cap.y};
        return Vertex{points[ring] + normal * Lerp(startRadius, endRadius, share), normal, {share, 0.5f}};
    }));
}

} // namespace Kit
