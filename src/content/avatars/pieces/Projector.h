#pragma once

#include "content/kit/Outline.h"
#include "content/kit/Shape.h"

#include <optional>

namespace Toys {

/// Throws flat marks along -z onto a solid, so that they cling to it like transfers. Later marks cover earlier ones.
class Projector {
public:
    /// A place on the solid.
    struct Hit {
        Vector3 Position{};
        Vector3 Normal = Axis::Forward;
    };

    /// Adds to the solid.
    void Include(const Kit::Shape& solid);
    /// The foremost place at `point`, or else the first on the way from there to `inside`.
    Hit Find(Vector2 point, Vector2 inside) const;

    /// Fills an outline, all of which must be in view of its own middle.
    Kit::Shape Patch(const Kit::Outline& outline);
    /// A brush stroke that tapers at both ends.
    Kit::Shape Stroke(const Kit::Outline& points, float width);

private:
    struct Facet {
        Rect Box;
        std::array<Hit, 3> Corners;
    };

    struct Mark {
        Rect Box;
        float Lift;
    };

    std::optional<Hit> Cast(Vector2 point) const;
    /// How far from the solid a new mark must lie to clear those under it.
    float Claim(const Kit::Outline& outline);
    Vertex Lay(Vector2 point, Vector2 inside, float lift) const;

    std::vector<Facet> Facets;
    std::vector<Mark> Marks;
};

} // namespace Toys
