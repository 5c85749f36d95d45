#pragma once

#include "engine/math/Math.h"

/// Where a point of the course can be seen from. Viewpoints are given as offsets from it; avatars hide nothing.
class MeshRenderer;

namespace Sightline {

/// Whether the straight line between two points passes through the renderer's triangles.
bool Pierces(const MeshRenderer& shown, Vector3 from, Vector3 to);

bool IsClear(Vector3 target, Vector3 offset);
/// The offset of the same length with a clear view that is the least turn away; `offset` itself if its view is clear,
/// or if none is.
Vector3 NearestClear(Vector3 target, Vector3 offset);

} // namespace Sightline
