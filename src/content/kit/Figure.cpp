/*
 * Describes flat shapes as functions from a point to a signed distance. Each operation wraps
 * copies of its operands in a new function, so a figure owns what it needs and a query runs
 * inwards through the chain. Moves and turns are done by applying the opposite to the point asked
 * about. A distance must not exceed the true one, because the painter skips pixels on the strength
 * of it.
 */
#include "content/kit/Figure.h"

#include <algorithm>
#include <limits>

namespace Kit {

namespace {

float DistanceToLine(Vector2 point, const Outline& points) {
    // Stays at the maximum when there are fewer than two points, so such a line is far from
    // everywhere.
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2 along = points[i] - points[i - 1], offset = point - points[i - 1];
        // The clamp keeps the nearest point on the segment instead of its endless line. The floor
        // avoids 0/0 when two points in a row are equal; the miss is then the distance to that
        // point.
        const Vector2 miss =
            offset - along * Clamp01(glm::dot(offset, along) / std::max(glm::dot(along, along), 1e-9f));
        // Compared as squares, so that one root at the end is enough.
        nearest = std::min(nearest, glm::dot(miss, miss));
    }
    return std::sqrt(nearest);
}

bool Encloses(const Outline& loop, Vector2 point) {
    bool inside = false;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const Vector2 a = loop[i - 1], b = loop[i];
        // Counts the edges that a ray towards +x crosses; an odd number means inside, whichever
        // way the loop runs. As one comparison serves both ends, a corner shared by two edges is
        // not counted twice, and a level edge is skipped before it could divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

} // namespace

Figure Figure::At(float x, float y) const {
    return Figure([inner = *this, x, y](Vector2 p) { return inner.Distance({p.x - x, p.y - y}); });
}

Figure Figure::Turned(float degrees) const {
    return Figure([inner = *this, turn = Polar(1, degrees)](Vector2 p) {
        // Turns the point backwards. At 90 degrees `turn` is (0, 1), so (0, 5) is looked up at (5,
        // 0).
        return inner.Distance({p.x * turn.x + p.y * turn.y, p.y * turn.x - p.x * turn.y});
    });
}

Figure Figure::Scaled(float factor) const {
    // The inner distance is in unscaled units and has to be scaled back: `Disc(10).Scaled(2)` at
    // (30, 0) gives (15 - 10) * 2 = 10.
    return Figure([inner = *this, factor](Vector2 p) { return inner.Distance(p / factor) * factor; });
}

Figure Figure::Grown(float amount) const {
    return Figure([inner = *this, amount](Vector2 p) { return inner.Distance(p) - amount; });
}

Figure Figure::Edge(float width) const {
    // The band lies half outside the old edge and half inside it.
    return Figure([inner = *this, width](Vector2 p) { return std::abs(inner.Distance(p)) - width / 2; });
}

Figure Figure::Mirrored() const {
    return Figure([inner = *this](Vector2 p) { return inner.Distance({std::abs(p.x), p.y}); });
}

Figure Figure::Around(int count) const {
    Figure all = *this;
    for (int i = 1; i < count; ++i)
        all = all | Turned(360.f * float(i) / float(count));
    return all;
}

Figure Figure::operator|(const Figure& other) const {
    return Figure([a = *this, other](Vector2 p) { return std::min(a.Distance(p), other.Distance(p)); });
}

Figure Figure::operator&(const Figure& other) const {
    return Figure([a = *this, other](Vector2 p) { return std::max(a.Distance(p), other.Distance(p)); });
}

Figure Figure::operator-(const Figure& other) const {
    // Negating a distance swaps inside and outside, so this is the overlap with all that `other`
    // leaves free.
    return Figure([a = *this, other](Vector2 p) { return std::max(a.Distance(p), -other.Distance(p)); });
}

Figure Disc(float radius) {
    return Figure([radius](Vector2 p) { return glm::length(p) - radius; });
}

Figure Oval(float width, float height) {
    // Never more than the true distance, which is what lets the painter skip ahead.
    return Figure([radii = Vector2{width, height} / 2.f](Vector2 p) {
        return (glm::length(p / radii) - 1) * std::min(radii.x, radii.y);
    });
}

Figure Slab(float width, float height, float radius) {
    return Figure([core = Vector2{width, height} / 2.f - radius, radius](Vector2 p) {
        // The first term measures outside the core, the second inside it, where both parts are
        // negative. `Slab(20, 10, 2)` has a core of (8, 3); at (13, 0) that gives 5 + 0 - 2 = 3.
        const Vector2 beyond = glm::abs(p) - core;
        return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
    });
}

Figure Polygon(Outline outline) {
    // Closes the loop, as both helpers walk from point to point and add no last edge. The outline
    // must not be empty.
    outline.push_back(outline.front());
    return Figure([loop = std::move(outline)](Vector2 p) {
        return Encloses(loop, p) ? -DistanceToLine(p, loop) : DistanceToLine(p, loop);
    });
}

Figure Stroke(Outline points, float width) {
    return Figure([line = std::move(points), width](Vector2 p) { return DistanceToLine(p, line) - width / 2; });
}

Figure Arc(float radius, float fromDegrees, float toDegrees, float width) {
    // The arc is worked out centred on +x, where one tip stands for both, and then turned to its
    // middle. From 30 to 90 degrees, the tip is at 30 and the turn is 60.
    const Vector2 tip = Polar(radius, std::abs(toDegrees - fromDegrees) / 2);
    const Figure level([=](Vector2 p) {
        p.y = std::abs(p.y);
        // The sign of a cross product tells whether the point's angle is beyond the tip's. There
        // the distance is to the tip, which makes the end round.
        const bool pastTip = p.y * tip.x > p.x * tip.y;
        return (pastTip ? glm::distance(p, tip) : std::abs(glm::length(p) - radius)) - width / 2;
    });
    return level.Turned((fromDegrees + toDegrees) / 2);
}

} // namespace Kit
