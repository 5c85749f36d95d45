#pragma once

#include "content/avatars/Rig.h"
#include "content/avatars/pieces/Paints.h"
#include "content/kit/Solids.h"

/// The pieces that the avatars are made of, and the avatars themselves.
namespace Toys {

using namespace Kit;

/// A smooth ellipsoid, by its radii.
Shape Ball(Vector3 radii, Color color, int sides = 10);
Shape Ball(float radius, Color color, int sides = 10);
/// A glossy box with round edges.
Shape Block(Vector3 size, float radius, Color color, int pieces = 2);
/// A flat-lying ring.
Shape Ring(float radius, float thickness, Color color, int sides = 14);
/// An outline in the x-y plane, as a slab with soft edges.
Shape Plate(const Outline& outline, float depth, Color color);
/// A tapering tube through a few points.
Shape Strand(const std::vector<Vector3>& path, float startRadius, float endRadius, Color color, int sides = 6);
/// A cone from one point to another.
Shape Spike(Vector3 from, Vector3 to, float radius, Color color, int sides = 6);

// These hang a shape on the rig. Eyes and rotors keep their own bones.
/// Its origin becomes the middle of the head.
Shape OnHead(const Shape& shape);
/// In the avatar's space; bends at the waist.
Shape OnTorso(const Shape& shape);
/// Head and torso in one piece that bends at the neck. Its origin becomes the middle of the head.
Shape OnSpine(const Shape& shape);
/// Its origin becomes the root of the tail.
Shape OnTail(const Shape& shape);
/// Its origin becomes the middle of the right hand.
Shape InHand(const Shape& shape);
/// A right wing, whose origin becomes its root, and its reflection.
Shape AsWings(const Shape& wing);

/// The colours of a toy's limbs.
struct Clothes {
    Color Sleeves;
    Color Mittens;
    Color Trousers;
    Color Shoes;
    Color Soles = White;
};

/// Arms with mittens and legs with big shoes.
Shape Limbs(const Clothes& clothes);
Shape Arms(Color sleeves, Color mittens);
Shape Legs(Color trousers, Color shoes, Color soles);
/// Limbs in one fur, with paws in another.
Shape FurryLimbs(Color fur, Color paws);

/// The key that winds a toy up. It leaves the back at `depth` behind the spine.
Shape WindUpKey(float depth = 0.15f, Color color = Gold);

// These are in the avatar's space, and go `OnTorso`.
/// A pear-shaped trunk; `girth` widens it.
Shape Trunk(Color color, float girth = 1);
/// Covers the bottom of a trunk.
Shape Shorts(Color color, float girth = 1);
Shape Skirt(Color color, Color hem, float radius = 0.26f, float hemHeight = 0.25f);
Shape Belt(Color color, Color buckle, float girth = 1);
Shape Collar(Color color, float thickness = 0.04f);
Shape Scarf(Color color, Color stripes);
Shape Cape(Color outside, Color lining);
/// Faces +z round the origin: for hair, and for ties.
Shape Bow(float size, Color color);

} // namespace Toys
