#pragma once

#include "content/avatars/pieces/Face.h"

/// Heads and what grows or sits on them, round the middle of the head.
namespace Toys {

inline constexpr Vector3 SkullRadii{0.275f, 0.25f, 0.255f};

Shape Skull(Color color, Vector3 radii = SkullRadii);
/// A skull with full cheeks and a narrower brow.
Shape Jowls(Color color, Vector3 radii = SkullRadii);
/// A skull with small ears and a button nose.
Face Person(Color skin);

/// How a pair of ears looks.
struct EarStyle {
    Color Outside;
    Color Inside = Pink;
    Vector2 Size{0.085f, 0.085f}; ///< Half the width and half the length.
    float Bearing = 42;           ///< Where they sit, in degrees from the crown.
    float Droop = 0;              ///< Degrees by which they lean further out than that.
};

Shape RoundEars(const EarStyle& style);
Shape PointedEars(const EarStyle& style);
/// Tufts that stick out of the cheeks.
Shape CheekFur(Color color, float length = 0.1f);

/// Covers the crown and the back of the head.
Shape Hair(Color color);
/// Locks along the hairline, combed sideways by `sweep` degrees.
Shape Fringe(Color color, float sweep = 20);
/// Hair that falls behind the shoulders by `length`.
Shape LongHair(Color color, float length = 0.3f);
Shape Beard(Color color, float length);
Shape Moustache(Color color, float width = 0.07f);
/// Tufts in a row from the brow over the crown to the nape.
Shape Crest(const std::vector<Color>& colors, Vector3 radii);

/// Stands on the origin, with its tip bent to one side.
Shape PointedHat(Color color, float radius, float height);
Shape Brim(Color color, float radius);
/// A soft cap with a fur rim and a bobble at `tip`.
Shape StockingCap(Color color, Color fur, Vector3 tip);
Shape PeakedCap(Color color, Color peak);
/// Stands on the origin.
Shape Crown(float radius, Color color = Gold);

} // namespace Toys
