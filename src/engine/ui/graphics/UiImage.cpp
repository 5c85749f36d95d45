/*
 * Paints a sprite or a solid rectangle in one of three ways: as wedges for part of a turn, as a
 * plate with an untextured middle, or as nine patches for the rest. UiImage::Paint sets the
 * picture before any shape, since the shape painters rely on it. Sliced and Unsliced both give
 * four lines on each axis, so one patch painter serves both.
 */
#include "engine/ui/graphics/UiImage.h"

#include "engine/ui/graphics/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SmallestPlate = 200 * 200; ///< The area below which an extra batch costs more than it saves.

/// The lines that cut an image into nine patches, from its lower left corner to its upper right.
struct Slices {
    std::array<Vector2, 4> Positions;
    std::array<Vector2, 4> Uvs;
};

// The doubled outer lines leave eight patches without any area, which PaintPatches skips, and the
// middle one carries the whole picture.
Slices Unsliced(const Rect& rect) {
    return {{rect.Min, rect.Min, rect.Max, rect.Max}, {Vector2{0}, Vector2{0}, Vector2{1}, Vector2{1}}};
}

Slices Sliced(const Rect& rect, const Sprite& sprite, float borderScale) {
    const Vector2 low{sprite.Border.Left, sprite.Border.Bottom}, high{sprite.Border.Right, sprite.Border.Top};
    const Vector2 room = rect.Size() / glm::max(low + high, 1e-3f);
    // One scale for both axes keeps the corners in shape. At one pixel to a unit, borders of 10
    // and 10 in a width of 10 give 0.5, so each takes 5.
    const float scale = std::min({borderScale / sprite.PixelsPerUnit, room.x, room.y});
    const Vector2 pixels = sprite.Picture->Size();
    return {{rect.Min, rect.Min + low * scale, rect.Max - high * scale, rect.Max},
            {Vector2{0}, low / pixels, 1.f - high / pixels, Vector2{1}}};
}

void PaintPatches(UiPainter& painter, const Slices& slices, float amount, Color bottom, Color top) {
    const auto& [at, uv] = slices;
    const float right = Lerp(at[0].x, at[3].x, amount);
    const auto shade = [&](float y) {
        return Lerp(bottom, top, InverseLerp(slices.Positions[0].y, slices.Positions[3].y, y));
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect patch{{at[x].x, at[y].y}, {std::min(at[x + 1].x, right), at[y + 1].y}};
            if (patch.Size().x <= 0 || patch.Size().y <= 0)
                continue;
            // A fill crops the picture rather than squeezing it: a patch from 0 to 10 that is cut
            // at 4 shows the first 0.4 of its part.
            const float u = Lerp(uv[x].x, uv[x + 1].x, InverseLerp(at[x].x, at[x + 1].x, right));
            painter.Quad(patch, {{uv[x].x, uv[y].y}, {u, uv[y + 1].y}}, shade(patch.Min.y), shade(patch.Max.y));
        }
    }
}

/// Paints nine patches too, but leaves the picture out of the plain cross in a plate's middle, which is most of it:
/// without a graphics card, reading a texture more than doubles the cost of a pixel.
void PaintPlate(UiPainter& painter, const Slices& slices, float rimShare, Color bottom, Color top) {
    // A rim of 2 pixels in a border of 10 gives a share of 0.2, which puts the added line a fifth
    // of the way in from the edge.
    const auto cut = [rimShare](const std::array<Vector2, 4>& lines) {
        return std::array{lines[0], glm::mix(lines[0], lines[1], rimShare), lines[1],
                          lines[2], glm::mix(lines[3], lines[2], rimShare), lines[3]};
    };
    const std::array at = cut(slices.Positions), uv = cut(slices.Uvs);
    const auto paint = [&](int left, int low, int right, int high) {
        const auto shade = [&](int y) { return Lerp(bottom, top, InverseLerp(at[0].y, at[5].y, at[y].y)); };
        painter.Quad({{at[left].x, at[low].y}, {at[right].x, at[high].y}},
                     {{uv[left].x, uv[low].y}, {uv[right].x, uv[high].y}}, shade(low), shade(high));
    };
    // The corners and the strips of rim come first, while the picture is still set. No two pieces
    // overlap, so a translucent tint is not blended twice.
    for (const int side : {0, 1}) {
        paint(3 * side, 0, 3 * side + 2, 2);
        paint(3 * side, 3, 3 * side + 2, 5);
        paint(2, 4 * side, 3, 4 * side + 1);
        paint(4 * side, 2, 4 * side + 1, 3);
    }
    painter.UsePicture(nullptr);
    paint(2, 1, 3, 4);
    paint(1, 2, 2, 3);
    paint(3, 2, 4, 3);
}

/// A fan of wedges that end at the rectangle's corners and at the middles of its sides.
void PaintWedges(UiPainter& painter, const Rect& rect, float amount, Color bottom, Color top) {
    constexpr int Wedges = 8;
    const auto point = [&](Vector2 uv) {
        return UiPainter::Point{rect.Min + rect.Size() * uv, uv, Lerp(bottom, top, uv.y)};
    };
    const auto rim = [&](float turn) {
        const Vector2 direction{std::sin(2 * Pi * turn), std::cos(2 * Pi * turn)};
        // Dividing by the longer component pushes the point out from a circle to the rectangle's
        // edge: an eighth of a turn gives (1, 1), the upper right corner.
        return point(0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    for (float turn = 0; turn < amount; turn += 1.f / Wedges)
        painter.Triangle(point(Anchor::Centre), rim(turn), rim(std::min(turn + 1.f / Wedges, amount)));
}

} // namespace

void UiImage::Paint(UiPainter& painter, const Rect& rect) const {
    painter.UsePicture(!Source ? nullptr : painter.IsGrey() ? Source->GreyPicture() : Source->Picture);
    const Rect area = Source && Mode == Fit::KeepAspect ? UiPainter::KeepAspect(rect, Source->Size()) : rect;
    const Color bottom = Tint * BottomShade, top = Tint * TopShade;
    // A full radial fill goes on to the other branches, so a sliced picture keeps its borders.
    // PaintPlate cannot crop and therefore needs a full fill.
    if (FillMethod == Fill::Radial && FillAmount < 1)
        PaintWedges(painter, area, FillAmount, bottom, top);
    else if (Source && Mode == Fit::Sliced && FillAmount >= 1 && Source->Rim() > 0 && !painter.IsGrey() &&
             area.Size().x * area.Size().y > SmallestPlate)
        PaintPlate(painter, Sliced(area, *Source, BorderScale), Source->Rim() / Source->Border.Left, bottom, top);
    else
        PaintPatches(painter, Source && Mode == Fit::Sliced ? Sliced(area, *Source, BorderScale) : Unsliced(area),
                     FillAmount, bottom, top);
}
