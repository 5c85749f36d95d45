#include "engine/ui/graphics/Text.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphField.h"
#include "engine/ui/graphics/UiPainter.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float MaxOutline = 0.2f;
constexpr float Boundless = 1e6f;

/// Draws every letter once, fattened by `spread` ems.
void PaintLayer(UiPainter& painter, const TextLayout& layout, Vector2 origin, float spread, Color tint) {
    // The field reaches further than this layer shows, and pixels are dear.
    const float unused = std::max(GlyphField::Reach - spread - 0.08f, 0.f);
    const DistanceField* sheet = nullptr;
    for (const TextLayout::Letter& letter : layout.Letters) {
        const AtlasEntry& entry = GlyphAtlas::Find(*letter.Shape);
        if (!entry.Sheet)
            continue;
        if (std::exchange(sheet, entry.Sheet.get()) != entry.Sheet.get())
            painter.UseField(entry.Sheet, spread / (2 * GlyphField::Reach));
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
    return Shown.Get(Value, {box, Alignment, Size, ShrinkToFit ? MinSize : Size, LineSpacing, Wrap});
}

bool Text::LacksGlyph() const {
    return std::ranges::any_of(Typeset().Letters, [](const auto& letter) { return letter.Shape->Missing; });
}

void Text::Paint(UiPainter& painter, const Rect& rect) const {
    const TextLayout& layout = Typeset(rect.Size());
    const float outline = std::clamp(OutlineWidth, 0.f, MaxOutline);
    const Color fade = Colors::White.WithAlpha(Tint.A);
    // Layer by layer, so that no letter's outline covers its neighbour.
    if (ShadowOffset != Vector2{})
        PaintLayer(painter, layout, rect.Min + ShadowOffset * layout.Size, outline, ShadowColor * fade);
    if (outline > 0)
        PaintLayer(painter, layout, rect.Min, outline, OutlineColor * fade);
    PaintLayer(painter, layout, rect.Min, 0, Tint);
}
