/*
 * Sets a text in a box: decodes it, cuts it if an ellipsis is wanted, finds the size and line
 * breaks, then places the letters. Advances are in ems until a size is chosen, so fitting can try
 * sizes without measuring the glyphs again. Levels, advances and Letters share the index of the
 * character in the cut text, while VisualOrder tells in which order the pen passes them. Carets
 * are read from the finished letters, with End standing for the place after the last.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Ellipsis.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/Utf8.h"

#include <fribidi.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

/// Lets a text fit a box that was sized from it, despite rounding.
constexpr float Slack = 0.05f;
constexpr int ShrinkSteps = 8;

/// The lines of a text at one size.
struct Fitting {
    Fitting(std::u32string_view text, std::span<const float> advances, const TextFormat& format, float size)
        : Size(size) {
        const Vector2 room = format.Box + Slack;
        const bool wrap = format.Wrap && !format.Ellipsis;
        // Line breaking works in ems, so the room is divided by the size instead of scaling each
        // advance. Without wrapping only line feeds end a line.
        Lines = BreakLines(text, advances, wrap ? room.x / size : std::numeric_limits<float>::max());
        // The first line counts in full and each further one by the spacing: three lines at 1.5
        // take 1.2 * (1 + 2 * 1.5) = 4.8 ems.
        Extent = {std::ranges::max(Lines, {}, &TextLine::Width).Width,
                  TextLayout::LineHeight * (1 + float(Lines.size() - 1) * format.LineSpacing)};
        Extent *= size;
        Fits = Extent.x <= room.x && Extent.y <= room.y && std::ranges::none_of(Lines, &TextLine::CutsWord);
    }

    float Size;
    std::vector<TextLine> Lines;
    Vector2 Extent;
    bool Fits;
};

// Tries the full size, then the smallest, and then halves the gap between them. In the loop `best`
// fits and `tooLarge` does not: from 10 and 20 the first trial is 15. When even the smallest size
// does not fit, it is returned as it is, with Fits off.
Fitting LargestFitting(std::u32string_view text, std::span<const float> advances, const TextFormat& format) {
    Fitting best(text, advances, format, format.Size);
    if (best.Fits || format.MinSize >= format.Size)
        return best;
    best = Fitting(text, advances, format, format.MinSize);
    float tooLarge = format.Size;
    for (int step = 0; step < ShrinkSteps && best.Fits; ++step) {
        Fitting trial(text, advances, format, (best.Size + tooLarge) / 2);
        if (trial.Fits)
            best = std::move(trial);
        else
            tooLarge = trial.Size;
    }
    return best;
}

/// The text with each line cut to the box at the smallest size that fitting would try.
std::u32string CutToBox(std::u32string text, const TextFormat& format) {
    const float smallest = std::min(format.MinSize, format.Size);
    // A smallest size of zero leaves the text uncut, as the width in ems below is a division by
    // it.
    if (!format.Ellipsis || smallest <= 0)
        return text;
    std::vector<float> advances;
    for (const char32_t c : text)
        advances.push_back(Font::Find(c).Advance);
    return CutLines(text, advances, (format.Box.x + Slack) / smallest, Font::Find(EllipsisMark).Advance);
}

/// The direction of each character: odd levels run right to left. Each paragraph follows its first letter.
std::vector<FriBidiLevel> DirectionLevels(std::u32string_view text) {
    constexpr char32_t FirstRightToLeft = 0x590;
    std::vector<FriBidiLevel> levels(text.size(), 0);
    // Text with only characters below the first right-to-left block needs no analysis and stays at
    // level 0.
    if (std::ranges::all_of(text, [](char32_t c) { return c < FirstRightToLeft; }))
        return levels;

    const std::vector<FriBidiChar> characters(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    fribidi_get_bidi_types(characters.data(), int(text.size()), types.data());
    fribidi_get_bracket_types(characters.data(), int(text.size()), types.data(), brackets.data());
    for (std::size_t begin = 0, end; begin < text.size(); begin = end + 1) {
        // Each line feed ends a paragraph and is left out of it, so it keeps level 0.
        end = std::min(text.find('\n', begin), text.size());
        FriBidiParType direction = FRIBIDI_PAR_ON;
        if (!fribidi_get_par_embedding_levels_ex(&types[begin], &brackets[begin], int(end - begin), &direction,
                                                 &levels[begin]))
            break;
    }
    return levels;
}

/// The characters of a line from left to right: each run of a level or above is turned round, the deepest first.
std::vector<std::size_t> VisualOrder(const TextLine& line, std::span<const FriBidiLevel> levels) {
    std::vector<std::size_t> order(line.End - line.Begin);
    std::iota(order.begin(), order.end(), line.Begin);
    if (order.empty())
        return order;
    // Levels 1 1 2 2, such as a number after Hebrew letters, go from 0 1 2 3 to 0 1 3 2 and then
    // to 2 3 1 0: the number reads forwards again, to the left of the letters.
    for (int level = std::ranges::max(levels.subspan(line.Begin, order.size())); level > 0; --level) {
        const auto inRun = [&](std::size_t i) { return levels[i] >= level; };
        for (auto run = order.begin(); run != order.end();) {
            const auto first = std::find_if(run, order.end(), inRun);
            run = std::find_if_not(first, order.end(), inRun);
            std::reverse(first, run);
        }
    }
    return order;
}

// The side on which reading enters the letter: its right for right-to-left text, as the pen is at
// the left either way.
Vector2 LeadingEdge(const TextLayout::Letter& letter) {
    return letter.Pen + Vector2{letter.RightToLeft ? letter.Advance : 0, 0};
}

Vector2 TrailingEdge(const TextLayout::Letter& letter) {
    return letter.Pen + Vector2{letter.RightToLeft ? 0 : letter.Advance, 0};
}

} // namespace

TextLayout::TextLayout(std::string_view utf8, const TextFormat& format) {
    const std::u32string text = CutToBox(DecodeUtf8(utf8), format);
    const std::vector<FriBidiLevel> levels = DirectionLevels(text);
    std::vector<float> advances;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool rightToLeft = FRIBIDI_LEVEL_IS_RTL(levels[i]);
        FriBidiChar character = text[i];
        // A bracket in right-to-left text is drawn with its mirror image, so that an opening one
        // still opens towards what it encloses.
        if (rightToLeft)
            fribidi_get_mirror_char(text[i], &character);
        Letters.push_back({.Shape = &Font::Find(character), .RightToLeft = rightToLeft});
        advances.push_back(Letters.back().Shape->Advance);
    }

    const Fitting fitting = LargestFitting(text, advances, format);
    Size = fitting.Size;
    Extent = fitting.Extent;
    LineCount = int(fitting.Lines.size());
    // An empty text never overflows, even in a box lower than one line.
    Overflows = !fitting.Fits && !text.empty();

    // The first two terms give the top of the block, and the last goes down to the first baseline.
    // One line of size 20 is 24 high; centred in a box of 100 its baseline is at 38 + 24 - 19.6 =
    // 42.4.
    float baseline = (format.Box.y - Extent.y) * format.Alignment.y + Extent.y - (LineHeight - Descent) * Size;
    for (int row = 0; row < LineCount; ++row) {
        const TextLine& line = fitting.Lines[row];
        Vector2 pen{(format.Box.x - line.Width * Size) * format.Alignment.x, baseline};
        for (const std::size_t i : VisualOrder(line, levels)) {
            Letters[i].Pen = pen;
            Letters[i].Advance = advances[i] * Size;
            pen.x += Letters[i].Advance;
        }
        // The last letter in reading order counts, not the rightmost one. An empty line ends where
        // it starts, which gives an empty text its caret.
        End = line.End > line.Begin ? TrailingEdge(Letters[line.End - 1]) : pen;
        // What the line was broken at takes no room, but a caret can stand before it.
        for (std::size_t i = line.End; row + 1 < LineCount && i < fitting.Lines[row + 1].Begin; ++i)
            Letters[i].Pen = End;
        baseline -= LineHeight * format.LineSpacing * Size;
    }
}

Vector2 TextLayout::Caret(std::size_t index) const {
    return index < Letters.size() ? LeadingEdge(Letters[index]) : End;
}

std::size_t TextLayout::NearestCaret(Vector2 point) const {
    // The line counts before the place within it.
    const auto distance = [&](std::size_t index) {
        // Measured from the middle of the line, since the baseline lies low in it and would favour
        // the line above.
        const Vector2 middle = Caret(index) + Vector2{0, Middle * Size};
        return std::pair(std::abs(middle.y - point.y), std::abs(middle.x - point.x));
    };
    std::size_t nearest = 0;
    // Includes the caret after the last letter. On a tie the earlier index stays.
    for (std::size_t index = 1; index <= Letters.size(); ++index)
        if (distance(index) < distance(nearest))
            nearest = index;
    return nearest;
}
