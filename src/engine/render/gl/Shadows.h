#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"

/// The shadows of one picture, drawn and bound to `Unit::Shadows`.
struct Shadows {
    std::string_view Macro; ///< Tells the surface shader which kind they are; empty when there are none.
    Matrix4 OffsetToMap{1}; ///< From an offset from the eye to the map's uv and depth.
    float TexelSize = 0;    ///< In the world.
    /// Where blobs can darken something, in the world. A receiver outside them all is drawn without looking them up,
    /// which saves a texture read for each of its pixels.
    std::vector<Bounds> BlobReach;

    /// The macro for a receiver within `box`: none where it is certain that no shadow falls.
    std::string_view MacroFor(const Bounds& box) const;

    /// True shadows, from a depth map along the light.
    static Shadows Cast(const Camera& camera, const DrawQueue& queue, Vector3 lightDirection);
    /// A soft blob straight below each thing. They too go through a map, so they end at the edge of what they fall on.
    static Shadows Blobs(const Camera& camera, const DrawQueue& queue);
};
