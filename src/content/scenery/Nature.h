#pragma once

#include "content/kit/Solids.h"
#include "content/kit/Tints.h"

/// The pieces that the scenery of several themes is made of. All stand on the waterline.
namespace Nature {

inline constexpr Color Ink = Hex(0x2B2D5C);
inline constexpr Color White = Colors::White;
inline constexpr Color Wood = Hex(0xB07A45);
inline constexpr float IsleHeight = 0.42f;

/// The top half of a ball with those three radii.
Kit::Shape Mound(Vector3 radii, Color color, int sides = 10);
/// A lumpy island with a flat top at `IsleHeight`, inside a shore of another colour.
Kit::Shape Isle(float radius, Color shore, Color top);
/// A boulder with a cap of moss or snow.
Kit::Shape Rock(float radius, Color stone, Color cap);
/// A blade from the origin along +z whose tip hangs down by `droop`.
Kit::Shape Leaf(float length, float width, float droop, Color color);
/// Flat, with `petals` round lobes.
Kit::Outline Rosette(int petals, float radius);
/// Two beady eyes, at `right` and at its mirror image.
Kit::Shape Eyes(Vector3 right, float radius);
/// The same with whites, looking along +z and a little up.
Kit::Shape WideEyes(Vector3 right, float radius);
/// A cluster of bubbles on the surface.
Kit::Shape Bubbles(Color color);

/// `shape` pushed in and out round the upright by up to `amount` of its radius, so that it is no perfect circle.
Kit::Shape Lumpy(const Kit::Shape& shape, float amount);

} // namespace Nature
