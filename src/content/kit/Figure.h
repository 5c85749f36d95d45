#pragma once

#include "content/kit/Outline.h"

#include <functional>

namespace Kit {

/// A flat shape for the `Painter`, given by the distance to its edge, which is negative inside. y is up.
/// Figures combine as sets do: `(Disc(40) - Disc(25)) | Stroke({{0, 0}, {0, 45}}, 10)`.
class [[nodiscard]] Figure {
public:
    explicit Figure(std::function<float(Vector2)> distance) : DistanceTo(std::move(distance)) {}

    float Distance(Vector2 point) const { return DistanceTo(point); }

    Figure At(float x, float y) const;
    /// Anticlockwise about the origin.
    Figure Turned(float degrees) const;
    Figure Scaled(float factor) const;
    /// Thicker all round, which also rounds its corners; a negative amount thins it.
    Figure Grown(float amount) const;
    /// A line along its edge.
    Figure Edge(float width) const;
    /// Its right half and the reflection of that.
    Figure Mirrored() const;
    /// `count` copies spread evenly round the origin.
    Figure Around(int count) const;

    Figure operator|(const Figure& other) const;
    Figure operator&(const Figure& other) const;
    Figure operator-(const Figure& other) const;

private:
    std::function<float(Vector2)> DistanceTo;
};

Figure Disc(float radius);
Figure Oval(float width, float height);
/// A centred rectangle with round corners.
Figure Slab(float width, float height, float radius);
Figure Polygon(Outline outline);
/// A line with round ends and joints.
Figure Stroke(Outline points, float width);
Figure Arc(float radius, float fromDegrees, float toDegrees, float width);

} // namespace Kit
