#pragma once

#include "engine/math/Math.h"

#include <string_view>
#include <vector>

struct Glyph;

/// How a text is to be set. Lengths are in the units of the box.
struct TextFormat {
    Vector2 Box{};
    Vector2 Alignment{};   ///< Where the text sits in the box, as fractions from its lower left corner.
    float Size = 0;        ///< The height of an em.
    float MinSize = 0;     ///< The size down to which it may shrink in order to fit.
    float LineSpacing = 1; ///< Multiplies the distance between lines.
    bool Wrap = true;
    bool Ellipsis = false; ///< Lines are not wrapped, and one too wide at the smallest size ends in an ellipsis.

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines and placed in a box, whose lower left corner is the origin.
struct TextLayout {
    /// One character, in reading order, of the text as it was cut.
    struct Letter {
        const Glyph* Shape = nullptr;
        Vector2 Pen{}; ///< The left end of its baseline.
        float Advance = 0;
        bool RightToLeft = false;
    };

    static constexpr float LineHeight = 1.2f;                 ///< In ems.
    static constexpr float Descent = 0.22f;                   ///< Ems of a line below its baseline.
    static constexpr float Middle = LineHeight / 2 - Descent; ///< Ems from the baseline to the middle of a line.

    TextLayout() = default;
    TextLayout(std::string_view utf8, const TextFormat& format);

    /// The place on the baseline of a caret before the letter `index`, which may be one past the last.
    Vector2 Caret(std::size_t index) const;
    std::size_t NearestCaret(Vector2 point) const;

    std::vector<Letter> Letters;
    float Size = 0; ///< After shrinking.
    Vector2 Extent{};
    int LineCount = 0;
    bool Overflows = false; ///< It leaves the box, or a word had to be cut in two.

private:
    Vector2 End{};
};
