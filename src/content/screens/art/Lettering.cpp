/*
 * Composes letters from strokes and loops of nearly the same weight, joined into one figure for
 * the caller to place and fill.
 */
#include "content/screens/art/Lettering.h"

using namespace Kit;

namespace {

constexpr float Weight = 36;
// Height of a stroke's middle line. Half the weight comes on top: 47 + 18 = 65 up and down, 130 in
// all.
constexpr float Top = 47;

Figure Line(Outline points) {
    return Stroke(std::move(points), Weight);
}

/// The loop of a B or an R, from the stem at `left` round and back to it.
Figure Bowl(float left, float right, float top, float bottom) {
    // The slab ends at `right` but starts a radius before `left`, and the second slab cuts off
    // that surplus. For the upper loop of the B, the slab runs from -53.5 to 28 and is cut at -30,
    // so the loop is left open towards the stem.
    const float radius = (top - bottom) / 2;
    return Slab(right - left + radius, top - bottom, radius)
               .At((left + right - radius) / 2, top - radius)
               .Edge(Weight - 4) &
           Slab(200, 200, 0).At(left + 100, 0);
}

} // namespace

Figure Lettering::Capital(char letter) {
    const Figure stem = Line({{-30, -Top}, {-30, Top}});
    switch (letter) {
    case 'A':
        return Line({{-38, -Top}, {0, Top}, {38, -Top}}) | Stroke({{-26, -26}, {26, -26}}, Weight - 8);
    case 'B':
        // The loops are 32 thick, not 36, so their middle line lies 2 units further out: 49 + 16 =
        // 65, level with the stem.
        return stem | Bowl(-30, 28, Top + 2, 2) | Bowl(-30, 35, 2, -Top - 2);
    case 'E':
        return Line({{28, Top}, {-26, Top}, {-26, -Top}, {28, -Top}}) | Stroke({{-26, 0}, {16, 0}}, Weight - 4);
    case 'L':
        return Line({{-24, Top}, {-24, -Top}, {26, -Top}});
    case 'M':
        return Line({{-50, -Top}, {-44, Top}, {0, -16}, {44, Top}, {50, -Top}});
    case 'N':
        return Line({{-35, -Top}, {-35, Top}, {35, -Top}, {35, Top}});
    case 'R':
        return stem | Bowl(-30, 32, Top + 2, -6) | Line({{4, -10}, {34, -Top}});
    case 'T':
        return Line({{-38, Top}, {38, Top}}) | Line({{0, Top}, {0, -Top}});
    case 'U':
        // Half a U, mirrored for the other stem. The arc's lowest point is -14 - 33 = -47, which
        // is -Top.
        return (Line({{33, Top}, {33, -14}}) | Arc(33, 180, 360, Weight).At(0, -14)).Mirrored();
    default:
        return Disc(Weight / 2);
    }
}
