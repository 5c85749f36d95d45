#pragma once

#include "engine/math/Math.h"

#include <vector>

/// One character of the game's face. Lengths are in ems.
struct Glyph {
    int Face = 0;
    unsigned Index = 0; ///< Within the face.
    float Advance = 0;
    bool Blank = false;   ///< A space or control character.
    bool Missing = false; ///< No font has it; it is drawn as a box.
};

/// The edge of a glyph as straight pieces, in ems from its pen position.
struct GlyphOutline {
    struct Segment {
        Vector2 From;
        Vector2 To;
    };

    std::vector<Segment> Segments;
    float Thickening = 0; ///< How far outside the segments the drawn edge lies.
};

/// The game's one face: a rounded font, and behind it others of the same weight for the scripts that it lacks.
class Font {
public:
    /// Opens the fonts. One that is not installed is a `FatalError`.
    static void Load();

    /// The glyph stays valid until the program ends.
    static const Glyph& Find(char32_t character);
    static GlyphOutline Outline(const Glyph& glyph);
};
