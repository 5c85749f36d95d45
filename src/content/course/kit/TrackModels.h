#pragma once

#include "content/kit/Shape.h"
#include "content/themes/Theme.h"

inline constexpr float TrackWidth = 2.5f;
inline constexpr float TrackDepth = 0.6f; ///< From the running surface down to the underside.
inline constexpr float WaterLevel = -1.8f;
inline constexpr float PillarRadius = 0.3f;

/// Cushions between two bolsters, from the origin along +x, with the running surface at height 0.
Kit::Shape TrackModel(const Theme& theme, float length, float width = TrackWidth);

/// A round padded floor about the origin, with its surface just above that of the track.
Kit::Shape PlazaModel(const Theme& theme, float radius);

/// A padded post from the water up to `top`.
Kit::Shape PillarModel(const Theme& theme, float top, float radius = PillarRadius);

/// For the foam material: the ring round something of that radius, on water at height 0.
Kit::Shape FoamModel(float radius);

/// `shape` in the hazard colour with slanting stripes.
Kit::Shape Hazardous(const Kit::Shape& shape, const Theme& theme, Vector3 across = {1, 1, 1}, float width = 0.22f);

/// A soft, shiny spike standing on the origin.
Kit::Shape SpikeModel(float radius, float length);

/// A harmless ball that caps a post or covers a joint.
Kit::Shape KnobModel(const Theme& theme, float radius);

/// A flat arrowhead `size` across that points along +x.
Kit::Shape ChevronModel(float size);
