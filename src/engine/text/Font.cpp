/*
 * Opens system fonts through Fontconfig and FreeType, picks a face for each character, and
 * flattens glyph outlines into line segments. One FontSet, made on first use, holds the faces and
 * the glyphs looked up so far. A glyph records its face and index, which Outline uses to load the
 * shape from that same face. Metrics are read in font units and divided by the face's units per
 * em.
 */
#include "engine/text/Font.h"

#include "engine/core/FatalError.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace {

/// A system font, and how it is brought to the common weight. Lengths are in ems.
struct FaceRecipe {
    const char* Pattern;
    // Named in the error when no usable font is found.
    const char* Package;
    float Thickening; ///< Added to each side of a stroke.
    float Tracking;   ///< Added to each advance; none where letters must join.
    float Lift;       ///< Raises the glyphs to the middle of the line.
};

// In order of preference: LookUp takes the first face that has the character. Glyph::Face is an
// index into this array.
constexpr std::array Recipes{
    FaceRecipe{"Comfortaa:style=Bold", "fonts-comfortaa", 0.0225f, 0.01f, 0},
    FaceRecipe{"DejaVu Sans:style=Bold:width=100", "fonts-dejavu-core", 0.014f, 0, 0.06f},
    FaceRecipe{"WenQuanYi Micro Hei", "fonts-wqy-microhei", 0.024f, 0.02f, 0.04f},
};

// Wraps a C resource in a unique_ptr that releases it with `Free`; a null one is left alone.
template <auto Free, class T>
auto Owned(T* resource) {
    return std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>(resource);
}

FT_Face OpenFace(FT_Library library, const FaceRecipe& recipe) {
    // Listing, unlike matching, never puts another font in the place of a missing one.
    const auto pattern = Owned<FcPatternDestroy>(FcNameParse(reinterpret_cast<const FcChar8*>(recipe.Pattern)));
    const auto wanted = Owned<FcObjectSetDestroy>(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const auto fonts = Owned<FcFontSetDestroy>(FcFontList(nullptr, pattern.get(), wanted.get()));
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        FT_Face face = nullptr;
        // A collection file holds several faces; the index stays 0 if the pattern names none.
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
            FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0)
            return face;
    }
    throw FatalError(fmt::format("a font is missing; install the package {}", recipe.Package));
}

/// The open fonts, and the glyphs found in them so far.
struct FontSet {
    FT_Library Library = nullptr;
    std::array<FT_Face, Recipes.size()> Faces{};
    std::unordered_map<char32_t, Glyph> Glyphs;

    FontSet() {
        if (FT_Init_FreeType(&Library) != 0)
            throw FatalError("the font library could not start; reinstall the package libfreetype6");
        for (std::size_t i = 0; i < Recipes.size(); ++i)
            Faces[i] = OpenFace(Library, Recipes[i]);
    }
    FontSet(const FontSet&) = delete;
    // Closing the library also closes the faces opened from it.
    ~FontSet() { FT_Done_FreeType(Library); }
};

FontSet& Fonts() {
    static FontSet fonts;
    return fonts;
}

bool IsInvisible(char32_t c) {
    // Controls, joiners, direction marks, embeddings, isolates and the byte-order mark.
    return c < ' ' || (c >= 0x7F && c < 0xA0) || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

Glyph LookUp(char32_t character) {
    if (IsInvisible(character))
        return {.Blank = true};

    // If no face has the character, Face and Index stay 0, so the advance comes from glyph 0 of
    // the first face.
    Glyph glyph{.Blank = character == ' ' || character == 0xA0 || character == 0x3000, .Missing = true};
    for (int face = 0; face < int(Recipes.size()) && glyph.Missing; ++face) {
        if (const FT_UInt index = FT_Get_Char_Index(Fonts().Faces[face], character)) {
            glyph.Face = face;
            glyph.Index = index;
            glyph.Missing = false;
        }
    }
    const FT_Face face = Fonts().Faces[glyph.Face];
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph.Index, FT_LOAD_NO_SCALE, &advance);
    // In the first face, 600 units of 1000 per em would give 0.6 + 0.01 = 0.61.
    glyph.Advance = float(advance) / face->units_per_EM + Recipes[glyph.Face].Tracking;
    return glyph;
}

/// Turns the curves of an outline into straight pieces.
struct Flattener {
    static constexpr float Tolerance = 0.0007f; ///< Ems that a piece may stray from its curve.

    float Scale;
    Vector2 Offset;
    std::vector<GlyphOutline::Segment>& Segments;
    // Where the last piece ended, in ems.
    Vector2 Pen{};

    Vector2 Point(const FT_Vector* p) const { return Vector2(p->x, p->y) * Scale + Offset; }

    void LineTo(Vector2 to) {
        // Drops pieces of no length.
        if (to != Pen)
            Segments.push_back({Pen, to});
        Pen = to;
    }

    void CurveTo(Vector2 b, Vector2 c, Vector2 d) {
        const Vector2 a = Pen;
        const float bend = std::max(glm::length(a - 2.f * b + c), glm::length(b - 2.f * c + d));
        // A cubic cut into n equal steps strays at most 0.75 * bend / n² from its chords; this
        // solves for n. A bend of 0.0112 gives the root of 12, about 3.46, so 4 pieces. A
        // straight, evenly spaced curve gives 0 and is drawn by the last LineTo alone.
        const int pieces = int(std::ceil(std::sqrt(0.75f * bend / Tolerance)));
        for (int i = 1; i < pieces; ++i) {
            const float t = float(i) / float(pieces), s = 1 - t;
            LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        // Uses the end point itself, so that rounding leaves no gap before the next piece.
        LineTo(d);
    }

    void Walk(FT_Outline& outline) {
        using Vertex = const FT_Vector*;
        // Zeroed shift and delta leave the coordinates in font units. Each callback returns 0,
        // since any other value would stop the walk.
        FT_Outline_Funcs steps{};
        steps.move_to = [](Vertex to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.Pen = self.Point(to);
            return 0;
        };
        steps.line_to = [](Vertex to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.LineTo(self.Point(to));
            return 0;
        };
        steps.conic_to = [](Vertex control, Vertex to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            // A quadratic curve equals the cubic whose controls lie two thirds of the way from
            // each end to its control point: start 0, control 3 and end 6 give 2 and 4.
            const Vector2 pull = 2.f * self.Point(control), end = self.Point(to);
            self.CurveTo((self.Pen + pull) / 3.f, (end + pull) / 3.f, end);
            return 0;
        };
        steps.cubic_to = [](Vertex first, Vertex second, Vertex to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.CurveTo(self.Point(first), self.Point(second), self.Point(to));
            return 0;
        };
        FT_Outline_Decompose(&outline, &steps, this);
    }
};

} // namespace

void Font::Load() {
    // Forces the set to be made now, so that a missing font shows at this call and not at the
    // first glyph.
    Fonts();
}

const Glyph& Font::Find(char32_t character) {
    // References into an unordered_map survive later insertions, and nothing here erases entries,
    // so the result stays valid. Missing characters are stored too and are not searched for again.
    const auto [entry, isNew] = Fonts().Glyphs.try_emplace(character);
    if (isNew)
        entry->second = LookUp(character);
    return entry->second;
}

GlyphOutline Font::Outline(const Glyph& glyph) {
    const FT_Face face = Fonts().Faces[glyph.Face];
    const FaceRecipe& recipe = Recipes[glyph.Face];
    GlyphOutline outline{{}, recipe.Thickening};
    // Blank glyphs and failed loads give no segments. Half the tracking goes before the glyph,
    // which centres it in its widened advance. The outline is walked at once because the next load
    // into this face overwrites it.
    if (!glyph.Blank && FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_SCALE) == 0)
        Flattener{1.f / face->units_per_EM, {recipe.Tracking / 2, recipe.Lift}, outline.Segments}.Walk(
            face->glyph->outline);
    return outline;
}
