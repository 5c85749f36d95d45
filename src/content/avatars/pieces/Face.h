#pragma once

#include "content/avatars/pieces/Bodies.h"
#include "content/avatars/pieces/Projector.h"

namespace Toys {

/// An ellipse by its middle and radii, turned anticlockwise by `degrees`.
Outline Ellipse(Vector2 middle, Vector2 radii, float degrees = 0);
Outline Disc(float x, float y, float radius);
/// A rectangle with soft corners, by its middle and size.
Outline Panel(Vector2 middle, Vector2 size, float radius = 0.015f);
Outline Twinkle(float x, float y, float radius, int points = 5);
/// From one point to another, sagging by `sag` in the middle.
Outline Bend(Vector2 from, Vector2 to, float sag);

/// How a pair of eyes looks.
struct EyeStyle {
    Color Iris = Brown;
    float Size = 1;
    float Gap = 0.108f; ///< From the middle of the face to that of an eye; 0 makes a single eye.
    float Y = 0;
    float Open = 1;  ///< Where the upper lid stands: 1 is wide open, 0 half shut.
    float Slant = 0; ///< Of the lid: positive is fierce, negative sad.
    bool Lashes = false;
    bool Beady = false; ///< Dark all over, but for the highlights.
    Color Whites = White;
};

/// A solid with things painted and stuck on it, at (x, y) as seen from the front. `Pair` adds the mirror image too.
class Face {
public:
    explicit Face(const Shape& solid) { Add(solid); }
    operator Shape() const { return {Solid, Marks}; }

    /// Adds to the solid, so that later marks lie on the addition too.
    Face& Add(const Shape& solid);
    /// Paints from another side from now on: a pitch of 90 is from above, a yaw of 180 from behind.
    Face& From(float pitch, float yaw);

    Face& Paint(const Outline& outline, Color color, float glow = 0);
    Face& PaintPair(const Outline& outline, Color color, float glow = 0);
    Face& Line(const Outline& points, float width = 0.014f, Color color = Ink);
    Face& LinePair(const Outline& points, float width = 0.014f, Color color = Ink);
    /// Sets a shape's origin on the solid, with its +z pointing away.
    Face& Stick(const Shape& shape, float x, float y);
    Face& StickPair(const Shape& shape, float x, float y);

    Face& Eyes(const EyeStyle& style = {});
    /// One eye of a pair, on the side of x's sign.
    Face& Eye(float side, const EyeStyle& style);
    /// Eyes of light, for screens and carvings, from the outline of the right one.
    Face& LitEyes(const Outline& outline, Color color);
    /// A positive `slant` frowns.
    Face& Brows(Color color, float slant = 0, float y = 0.115f, float width = 0.02f);
    Face& Cheeks(float y = -0.095f, float x = 0.175f, Color color = Hex(0xFF9D9D));
    Face& Nose(Color color, float radius = 0.028f, float y = -0.065f);
    /// A negative `sag` is a sulk.
    Face& Smile(float y = -0.125f, float halfWidth = 0.055f, float sag = 0.025f, Color color = Ink);
    /// A laughing mouth with a tongue.
    Face& Grin(float y = -0.115f, float halfWidth = 0.065f);
    /// Two pointed teeth that hang from `y`; a negative length makes them stand.
    Face& Fangs(float y, float x = 0.04f, float length = 0.04f);
    Face& BuckTeeth(float y, float length = 0.045f);
    /// A snout with a nose at its tip and a mouth under that.
    Face& Muzzle(Color color, Vector3 radii = {0.11f, 0.08f, 0.09f}, Color nose = Ink, float noseRadius = 0.036f);
    Face& Whiskers(Color color = Ink);
    Face& Glasses(Color color, float radius = 0.088f, float y = 0);

private:
    Face& Keep(const Shape& mark);

    Shape Solid;
    Shape Marks;
    Projector Front;
    Quaternion View = NoRotation; ///< Turns the front into the side that is being painted.
};

} // namespace Toys
