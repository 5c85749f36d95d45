#include "engine/ui/graphics/Text.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphField.h"
#include "engine/ui/graphics/UiPainter.h"

#include <algorithm>

namespace {

constexpr float MaxOutline = 0.2f;
constexpr float Boundless = 1e6f;
constexpr float FieldUnitsPerEm = 0.5f / GlyphField::Reach;
constexpr float Overlap = 0.015f * FieldUnitsPerEm; ///< How far an outline reaches in under its letter.
constexpr float SmoothingRoom = 0.08f;              ///< Ems kept around a glyph for its soft edge when it is tiny.

/// Draws every letter once.
void PaintLayer(UiPainter& painter, const TextLayout& layout, Vector2 origin, Color tint, FieldStyle style) {
    // The field reaches further than this layer shows, and pixels are dear.
    const float spread = (style.Thickness + style.OutlineWidth) / FieldUnitsPerEm;
    const float unused = std::max(GlyphField::Reach - spread - SmoothingRoom, 0.f);
    for (const TextLayout::Letter& letter : layout.Letters) {
        const AtlasEntry& entry = GlyphAtlas::Find(*letter.Shape);
        if (!entry.Sheet)
            continue;
        if (style.Field != entry.Sheet) {
            style.Field = entry.Sheet;
            painter.UseField(style);
        }
        const Vector2 pen = origin + letter.Pen, inset = unused * entry.Uv.Size() / entry.Area.Size();
        painter.Quad({pen + (entry.Area.Min + unused) * layout.Size, pen + (entry.Area.Max - unused) * layout.Size},
                     {entry.Uv.Min + inset, entry.Uv.Max - inset}, tint);
    }
}

} // namespace

const TextLayout& Text::Cache::Get(const std::string& value, const TextFormat& format) {
    if (format != Format || value != Value)
        *this = {value, format, TextLayout(value, format)};
    return Result;
}

Vector2 Text::PreferredSize(float width) const {
    if (Value.empty())
        return {};
    TextFormat format{.Box = Vector2{Boundless}, .Size = Size, .MinSize = Size, .LineSpacing = LineSpacing};
    const Vector2 natural = Unwrapped.Get(Value, format).Extent;
    if (!Wrap || natural.x <= width)
        return natural;
    format.Box.x = width;
    format.MinSize = ShrinkToFit ? MinSize : Size;
    return Wrapped.Get(Value, format).Extent;
}

const TextLayout& Text::Typeset() const {
    return Typeset(RectTransform::Of(Owner()).Size());
}

const TextLayout& Text::Typeset(Vector2 box) const {
    return Shown.Get(Value, {box, Alignment, Size, ShrinkToFit ? MinSize : Size, LineSpacing, Wrap, Ellipsis});
}

bool Text::LacksGlyph() const {
    return std::ranges::any_of(Typeset().Letters, [](const auto& letter) { return letter.Shape->Missing; });
}

void Text::Paint(UiPainter& painter, const Rect& rect) const {
    const TextLayout& layout = Typeset(rect.Size());
    const float outline = std::clamp(OutlineWidth, 0.f, MaxOutline) * FieldUnitsPerEm;
    if (ShadowOffset != Vector2{}) {
        // The shadow fades ahead of the letters, or it would show through them.
        const Color shadow = ShadowColor.WithAlpha(ShadowColor.A * Tint.A * Tint.A * painter.Opacity());
        PaintLayer(painter, layout, rect.Min + ShadowOffset * layout.Size, shadow, {.Thickness = outline});
    }
    if (outline > 0)
        PaintLayer(painter, layout, rect.Min, Tint,
                   {.Thickness = -Overlap, .OutlineWidth = outline + Overlap, .OutlineColor = OutlineColor});
    // Once more on top, since each letter's outline reaches over its neighbour.
    PaintLayer(painter, layout, rect.Min, Tint, {});
}
