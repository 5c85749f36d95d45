#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <vector>

/// A corner of a triangle. Models carry their paint in their vertices, so most share one material.
struct Vertex {
    Vector3 Position{};
    Vector3 Normal = Axis::Up;
    /// Where a material's texture is read. Without a texture it lays out a chequerboard of `Tint` and `Accent` whose
    /// squares are 1 wide, `Tint` from (0, 0) to (1, 1); a constant v therefore gives stripes.
    Vector2 Uv{0.5f};
    Color32 Tint;
    Color32 Accent;
    std::array<std::uint8_t, 2> Bones{}; ///< The two bones that move it in a skinned mesh.
    std::uint8_t SecondBoneWeight = 0;   ///< 0 follows the first bone alone, 255 the second.
    std::uint8_t Gloss = 0;              ///< Strength of the highlight: 0 is felt, 255 polished plastic.
    std::uint8_t Glow = 0;               ///< 255 ignores the light and shows the paint at full brightness.
};

/// Triangles in memory. For a triangle a, b, c, cross(b - a, c - a) points out of its front.
struct MeshData {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
};
