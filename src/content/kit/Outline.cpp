/*
 * Generates outlines from angles, rounds their corners and cuts them into triangles. The round
 * shapes place their points through `Polar`, and so run anticlockwise when their angles rise.
 * `Triangulate` relies on that direction, since it tells a bulging corner from a hollow one by the
 * sign of its turn; `Anticlockwise` establishes it for outlines of unknown direction.
 */
#include "content/kit/Outline.h"

#include <algorithm>
#include <numeric>

namespace Kit {

namespace {

/// Twice the area of a triangle; positive when it runs anticlockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsEar(const Outline& outline, const std::vector<int>& remaining, std::array<int, 3> ear) {
    const Vector2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    // An ear bulges outwards or is flat, and holds no other point. Points that coincide with its
    // corners are passed over, or the ear's own corners would rule it out.
    return Turn(a, b, c) >= 0 && std::ranges::none_of(remaining, [&](int index) {
               const Vector2 p = outline[index];
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

} // namespace

Vector2 Polar(float radius, float degrees) {
    return radius * Vector2{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Gives `pieces` + 1 points: two pieces from 0 to 90 lie at 0, 45 and 90. `pieces` must be at
// least 1, as it divides.
Outline ArcOutline(float radius, float fromDegrees, float toDegrees, int pieces, Vector2 centre) {
    Outline arc;
    for (int i = 0; i <= pieces; ++i)
        arc.push_back(centre + Polar(radius, Lerp(fromDegrees, toDegrees, float(i) / float(pieces))));
    return arc;
}

Outline CircleOutline(float radius, int sides) {
    Outline circle = ArcOutline(radius, 0, 360, sides);
    // The point at 360 degrees repeats the one at 0.
    circle.pop_back();
    return circle;
}

Outline BoxOutline(Vector2 size) {
    const Vector2 half = size / 2.f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Outline StarOutline(int points, float outerRadius, float innerRadius) {
    Outline star;
    // Tips and notches take turns. With five points the step is 36 degrees: a tip at 90, a notch
    // at 126, a tip at 162.
    for (int i = 0; i < 2 * points; ++i)
        star.push_back(Polar(i % 2 ? innerRadius : outerRadius, 90 + 180.f * float(i) / float(points)));
    return star;
}

Outline CogOutline(int teeth, float outerRadius, float innerRadius) {
    const float pitch = 360.f / float(teeth);
    Outline cog;
    for (int tooth = 0; tooth < teeth; ++tooth)
        for (const float share : {-0.3f, -0.17f, 0.17f, 0.3f})
            cog.push_back(Polar(std::abs(share) < 0.2f ? outerRadius : innerRadius, (float(tooth) + share) * pitch));
    return cog;
}

Outline Rounded(const Outline& outline, float reach, int pieces, Ends ends) {
    const std::size_t count = outline.size();
    Outline rounded;
    const auto add = [&](Vector2 point) {
        // Curves that meet halfway along an edge share a point, and the last may end where the
        // first began. Dropping the repeats avoids edges without length, which have no direction
        // to take a normal from.
        const auto same = [&](Vector2 other) { return glm::distance(point, other) < 1e-5f; };
        if (rounded.empty() || !(same(rounded.back()) || same(rounded.front())))
            rounded.push_back(point);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 corner = outline[i];
        if (ends == Ends::Open && (i == 0 || i + 1 == count)) {
            add(corner);
            continue;
        }
        const auto towards = [&](Vector2 p) {
            // At most half the edge, so that cuts from both its ends cannot overlap. On an edge of
            // 10, a reach of 2 gives 0.2, and a reach of 8 gives 0.5.
            return Lerp(corner, p, std::min(0.5f, reach / glm::distance(corner, p)));
        };
        const Vector2 from = towards(outline[(i + count - 1) % count]);
        const Vector2 to = towards(outline[(i + 1) % count]);
        for (int piece = 0; piece <= pieces; ++piece) {
            const float t = float(piece) / float(pieces);
            // A quadratic curve pulled towards the corner. At t = 0.5 it passes halfway between
            // the corner and the middle of the chord.
            add(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}

Outline Anticlockwise(Outline outline) {
    // Sums signed triangles fanned from the first point. Those outside a hollow outline cancel
    // out, so the sign of the total gives the direction.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

// Cuts off one corner at a time, so n points give n - 2 triangles, and fewer than three give none.
// The numbers index `outline` and keep its direction.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    for (std::size_t at = 0, misses = 0; remaining.size() >= 3; ++at) {
        const std::size_t count = remaining.size();
        // After a cut the next corner slides into this place and the loop steps past it, which
        // spreads the cuts round the outline. A square gives {3, 0, 1} and then {1, 2, 3}.
        at %= count;
        const std::array ear{remaining[(at + count - 1) % count], remaining[at], remaining[(at + 1) % count]};
        // An outline that crosses itself has no true ear left at some point; take any, so as to end.
        if (IsEar(outline, remaining, ear) || ++misses > count) {
            triangles.push_back(ear);
            remaining.erase(remaining.begin() + std::ptrdiff_t(at));
            misses = 0;
        }
    }
    return triangles;
}

} // namespace Kit
