#pragma once

#include "engine/render/DistanceField.h"
#include "engine/render/Material.h"

#include <array>
#include <optional>

/// A corner of an unlit triangle: in screen pixels (z is ignored) or in the world.
struct DrawVertex {
    Vector3 Position{};
    Vector2 Uv{};
    Color32 Tint;
};

/// How the shapes of a distance field are filled. Distances are in the field's own values, where 0.5 spans the whole
/// way from the edge to the furthest distance stored; their sum must stay below that. Edges are always smoothed.
struct FieldStyle {
    DistanceFieldPtr Field;
    float Thickness = 0;                ///< Moves the edge outwards.
    float OutlineWidth = 0;             ///< Of a band outside that edge.
    Color OutlineColor = Colors::Black; ///< Fades with the alpha of the vertices.
    float Softness = 0;                 ///< Blurs the outermost edge, for a shadow or a glow.

    bool operator==(const FieldStyle&) const = default;
};

/// What a run of triangles has in common.
struct DrawStyle {
    TexturePtr Picture{}; ///< None is plain white.
    FieldStyle Shapes{};  ///< Takes the place of the picture when it has a field.
    Blend Mix = Blend::Alpha;
    std::optional<Rect> Scissor{}; ///< In screen pixels; nothing is drawn outside. Ignored in the world.
    bool OnTop = false;            ///< In the world: shows through whatever stands in front.

    bool operator==(const DrawStyle&) const = default;
};

/// Unlit, two-sided triangles that are made anew for every picture and drawn in the order they were added.
class DrawList {
public:
    /// The triangles from `FirstIndex` up to the next batch.
    struct Batch {
        DrawStyle Style;
        std::uint32_t FirstIndex = 0;
    };

    /// Holds for whatever is added from now on.
    void SetStyle(const DrawStyle& style);

    /// The indices count from the first of these vertices.
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
    /// The corners go round the quad.
    void AddQuad(const std::array<DrawVertex, 4>& corners);
    /// A quad that reaches from `centre` by `right` and by `up` to either side.
    void AddQuad(Vector3 centre, Vector3 right, Vector3 up, Color32 tint, const Rect& uv = {{0, 0}, {1, 1}});
    void AddRect(const Rect& rect, Color32 tint, const Rect& uv = {{0, 0}, {1, 1}});
    void Clear();

    const std::vector<DrawVertex>& Vertices() const { return Corners; }
    const std::vector<std::uint32_t>& Indices() const { return Order; }
    const std::vector<Batch>& Batches() const { return Runs; }

private:
    std::vector<DrawVertex> Corners;
    std::vector<std::uint32_t> Order;
    std::vector<Batch> Runs{1};
};
