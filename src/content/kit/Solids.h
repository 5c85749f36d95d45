#pragma once

#include "content/kit/Outline.h"
#include "content/kit/Shape.h"

/// The solids that every model is made of. They come white; `sides` and `pieces` trade roundness for triangles.
namespace Kit {

/// Centred. `pieces` is the number of strips on each rounded edge.
Shape RoundedBox(Vector3 size, float radius, int pieces = 2);
Shape Sphere(float radius, int sides = 12);
/// The top of a sphere round the origin, down to `degrees` from its pole and open below: hair, caps, eyelids.
Shape Dome(float radius, float degrees = 90, int sides = 12);
Shape Capsule(Vector3 from, Vector3 to, float radius, int sides = 10);
/// Centred and upright, with its rims rounded by `bevel`.
Shape Cylinder(float radius, float height, float bevel = 0, int sides = 12);
/// Standing on the origin, with a soft tip.
Shape Cone(float radius, float height, int sides = 10);
/// Lying flat round the origin.
Shape Torus(float radius, float thickness, int sides = 16, int tubeSides = 8);
/// A flat, one-sided outline lying in the x-z plane and facing up: markings, foam, leaves on water.
Shape Decal(const Outline& outline);

/// A profile of (radius, height) points turned round the y axis. It runs upwards along the outside, and is closed
/// where it meets the axis. Gentle corners are smoothed and sharp ones kept.
Shape Lathe(const Outline& profile, int sides = 12);

/// A closed outline in the x-y plane, given a thickness along z, centred, with its rims rounded by `bevel`.
Shape Extrude(const Outline& outline, float depth, float bevel = 0);

/// A hose with round ends that flows through `path`, tapering from one radius to the other: tails, horns, stems.
Shape Tube(const std::vector<Vector3>& path, float startRadius, float endRadius, int sides = 8, int piecesPerLeg = 3);

} // namespace Kit
