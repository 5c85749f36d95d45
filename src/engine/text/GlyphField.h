#pragma once

#include "engine/text/Font.h"

#include <cstdint>

/// A glyph as the distance of each texel from its edge, from which it can be drawn sharp at any size and with an
/// outline. A value of one half is on the edge, 1 is `Reach` inside it, and 0 is `Reach` outside.
struct GlyphField {
    static constexpr float TexelsPerEm = 56;
    static constexpr float Reach = 0.25f; ///< In ems.

    explicit GlyphField(const GlyphOutline& outline);

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Values; ///< Bottom row first.
    Rect Area;                        ///< What the texels cover, in ems from the pen position.
};
