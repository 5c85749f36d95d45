/*
 * Gathers triangles into shared vertex and index arrays, split into runs of one style. SetStyle
 * opens a run, and every quad or rect ends up in AddTriangles.
 */
#include "engine/render/DrawList.h"

void DrawList::SetStyle(const DrawStyle& style) {
    // A run without triangles is restyled in place, so repeated style changes leave no empty
    // batches.
    if (Runs.back().FirstIndex == Order.size())
        Runs.back().Style = style;
    else if (Runs.back().Style != style)
        Runs.push_back({style, std::uint32_t(Order.size())});
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
    // Must come before the corners are inserted: with 4 already stored, index 2 becomes 6.
    for (const std::uint32_t index : indices)
        Order.push_back(std::uint32_t(Corners.size()) + index);
    Corners.insert(Corners.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(const std::array<DrawVertex, 4>& corners) {
    static constexpr std::array<std::uint32_t, 6> Halves{0, 1, 2, 0, 2, 3};
    AddTriangles(corners, Halves);
}

void DrawList::AddQuad(Vector3 centre, Vector3 right, Vector3 up, Color32 tint, const Rect& uv) {
    AddQuad({{{centre - right - up, uv.Min, tint},
              {centre + right - up, {uv.Max.x, uv.Min.y}, tint},
              {centre + right + up, uv.Max, tint},
              {centre - right + up, {uv.Min.x, uv.Max.y}, tint}}});
}

void DrawList::AddRect(const Rect& rect, Color32 tint, const Rect& uv) {
    const Vector2 half = rect.Size() * 0.5f;
    AddQuad({rect.Centre(), 0}, {half.x, 0, 0}, {0, half.y, 0}, tint, uv);
}

void DrawList::Clear() {
    Corners.clear();
    Order.clear();
    // One default run must remain, since SetStyle reads Runs.back().
    Runs.assign(1, {});
}
