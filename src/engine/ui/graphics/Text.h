#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/graphics/Graphic.h"

/// Shows a text in the game's one face. Lengths are in canvas units unless they say ems, which follow the size.
class Text : public Graphic {
public:
    Text() { RaycastTarget = false; }

    std::string Value; ///< UTF-8, in reading order.
    float Size = 48;
    Vector2 Alignment = Anchor::Centre;
    bool Wrap = true;
    bool Ellipsis = false; ///< Lines are not wrapped, and one too wide even at `MinSize` is cut short with an ellipsis.
    bool ShrinkToFit = true;
    float MinSize = 18; ///< Shrinking stops here.
    float LineSpacing = 1;

    float OutlineWidth = 0; ///< In ems, up to 0.2; 0.1 is a fat one.
    Color OutlineColor = Colors::Black;
    Vector2 ShadowOffset{}; ///< In ems; zero for no shadow. The shadow includes the outline.
    Color ShadowColor = Colors::Black.WithAlpha(0.35f);

    /// The room it takes at full size when wrapped to `width`; zero when it is empty.
    Vector2 PreferredSize(float width = 1e6f) const;
    /// The text as it stands in its rectangle.
    const TextLayout& Typeset() const;
    /// Whether it does not fit its rectangle even at its smallest.
    bool Overflows() const { return Typeset().Overflows; }
    /// Whether it has a character that none of the fonts has.
    bool LacksGlyph() const;

    void Paint(UiPainter& painter, const Rect& rect) const override;

private:
    /// A layout that is kept until its text or format changes.
    struct Cache {
        std::string Value;
        TextFormat Format;
        TextLayout Result;

        const TextLayout& Get(const std::string& value, const TextFormat& format);
    };

    const TextLayout& Typeset(Vector2 box) const;

    mutable Cache Shown, Unwrapped, Wrapped;
};
