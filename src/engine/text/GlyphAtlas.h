#pragma once

#include "engine/render/DistanceField.h"
#include "engine/text/Font.h"

/// Where a glyph's distance field is kept.
struct AtlasEntry {
    DistanceFieldPtr Sheet; ///< None for a glyph that draws nothing.
    Rect Uv;
    Rect Area; ///< What it covers, in ems from the pen position.
};

/// The sheets of the glyphs that have been drawn so far.
class GlyphAtlas {
public:
    /// Makes the glyph's field the first time.
    static const AtlasEntry& Find(const Glyph& glyph);
    static void Clear();
};
