#pragma once

#include "engine/math/Math.h"

#include <array>
#include <vector>

namespace Kit {

/// Points in a plane, joined in order: the rim of a flat shape or the profile of a turned one.
using Outline = std::vector<Vector2>;

/// Whether the last point of an outline joins the first.
enum class Ends { Open, Closed };

/// The point at `degrees` anticlockwise from +x on a circle round the origin.
Vector2 Polar(float radius, float degrees);

/// Points from one angle to another, both included.
Outline ArcOutline(float radius, float fromDegrees, float toDegrees, int pieces, Vector2 centre = {});
Outline CircleOutline(float radius, int sides = 16);
Outline BoxOutline(Vector2 size);
/// Its first point is straight up.
Outline StarOutline(int points, float outerRadius, float innerRadius);
Outline CogOutline(int teeth, float outerRadius, float innerRadius);

/// Every corner cut by a curve of `pieces` pieces that begins `reach` before it, as far as the edges allow.
Outline Rounded(const Outline& outline, float reach, int pieces = 2, Ends ends = Ends::Closed);

/// The same closed outline, running anticlockwise.
Outline Anticlockwise(Outline outline);

/// Triangles that fill a closed anticlockwise outline which does not cross itself.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

} // namespace Kit
