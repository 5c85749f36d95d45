#include "engine/ui/graphics/UiImage.h"

#include "engine/ui/graphics/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace {

/// The lines that cut an image into nine patches, from its lower left corner to its upper right.
struct Slices {
    std::array<Vector2, 4> Positions;
    std::array<Vector2, 4> Uvs;
};

Slices Unsliced(const Rect& rect) {
    return {{rect.Min, rect.Min, rect.Max, rect.Max}, {Vector2{0}, Vector2{0}, Vector2{1}, Vector2{1}}};
}

Slices Sliced(const Rect& rect, const Sprite& sprite, float borderScale) {
    const Vector2 low{sprite.Border.Left, sprite.Border.Bottom}, high{sprite.Border.Right, sprite.Border.Top};
    const Vector2 room = rect.Size() / glm::max(low + high, 1e-3f);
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
            const float u = Lerp(uv[x].x, uv[x + 1].x, InverseLerp(at[x].x, at[x + 1].x, right));
            painter.Quad(patch, {{uv[x].x, uv[y].y}, {u, uv[y + 1].y}}, shade(patch.Min.y), shade(patch.Max.y));
        }
    }
}

/// A fan of wedges that end at the rectangle's corners and at the middles of its sides.
void PaintWedges(UiPainter& painter, const Rect& rect, float amount, Color bottom, Color top) {
    constexpr int Wedges = 8;
    const auto point = [&](Vector2 uv) {
        return UiPainter::Point{rect.Min + rect.Size() * uv, uv, Lerp(bottom, top, uv.y)};
    };
    const auto rim = [&](float turn) {
        const Vector2 direction{std::sin(2 * Pi * turn), std::cos(2 * Pi * turn)};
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
    if (FillMethod == Fill::Radial && FillAmount < 1)
        PaintWedges(painter, area, FillAmount, bottom, top);
    else
        PaintPatches(painter, Source && Mode == Fit::Sliced ? Sliced(area, *Source, BorderScale) : Unsliced(area),
                     FillAmount, bottom, top);
}
