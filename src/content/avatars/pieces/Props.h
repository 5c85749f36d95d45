#pragma once

#include "content/avatars/pieces/Face.h"

/// Tails, greenery and things to hold or wear.
namespace Toys {

/// A trunk with an oval of another colour on its front, already on the rig.
Shape Tummy(Color fur, Color patch, float girth = 1);
/// A trunk with a row of buttons, in the avatar's space.
Face Buttoned(Color cloth, Color buttons, float girth = 1);

// Tails come on the rig.
Shape BobTail(Color color, float radius = 0.06f);
/// Long and thin, curling up to one side; `rings` bands it.
Shape LongTail(Color color, Color rings, float radius = 0.035f);
/// A thin tail with a brush at its end.
Shape TuftedTail(Color color, Color tuft);
/// Round the origin and not yet on the rig, so that it can be painted further.
Shape BushyTail(Color color, Color tip);
/// Thick at the root, with a row of spines.
Shape ReptileTail(Color color, Color spines);

/// Grows up from the origin, facing +z.
Shape Leaf(float length, float width, Color color);
/// Faces +z.
Shape Star(float radius, Color color);
/// Faces +z.
Shape Flower(float radius, Color petals);
/// Faces +z.
Shape Snowflake(float radius, Color color);
/// A burning fuse that stands on the origin.
Shape Fuse();
/// A pole with `top` at its end, in the right hand.
Shape Staff(float length, Color color, const Shape& top);

} // namespace Toys
