#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"

/// What one receiver needs of the shadows.
struct ReceivedShadows {
    std::string_view Macro; ///< Tells the surface shader which kind they are; empty when none can fall on it.
    /// For blobs that the shader works out at the vertices, two vectors each, as world.glsl reads them.
    std::vector<Vector4> Blobs;
};

/// The shadows of one picture, drawn and bound to `Unit::Shadows`.
struct Shadows {
    /// A blob shadow as the shader needs it, and the box in the world where it can darken something.
    struct Blob {
        Bounds Reach;
        Vector4 Axes;  ///< From an offset from the eye, across the ground, to the blob's uv: the rows for u and v.
        Vector4 Place; ///< xy: the uv at the eye, z: darkness, w: the height of the underside over the eye
    };

    std::string_view Macro; ///< The kind: empty when there are none.
    Matrix4 OffsetToMap{1}; ///< From an offset from the eye to the map's uv and depth.
    float TexelSize = 0;    ///< In the world.
    /// A receiver outside them all is drawn without looking the blobs up. One under a few works them out at its
    /// vertices, which is cheaper for each pixel than a texture read, and only one under more reads the map.
    std::vector<Blob> BlobCasts;

    /// Each macro that `For` can give.
    std::vector<std::string_view> Macros() const;
    /// What a receiver within `box` needs: no macro where it is certain that no shadow falls.
    ReceivedShadows For(const Bounds& box) const;

    /// True shadows, from a depth map along the light.
    static Shadows Cast(const Camera& camera, const DrawQueue& queue, Vector3 lightDirection);
    /// A soft blob straight below each thing. They too go through a map, so they end at the edge of what they fall on.
    static Shadows Blobs(const Camera& camera, const DrawQueue& queue);
};
