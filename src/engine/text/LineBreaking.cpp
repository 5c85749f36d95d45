/*
 * Fills each line until a character no longer fits, then steps back to the nearest allowed break.
 * The width must be in the same unit as the advances.
 */
#include "engine/text/LineBreaking.h"

#include <numeric>

namespace {

constexpr std::u32string_view NeverFirst =
    U"!%),.:;?]}…、。，．：；！？％）］｝」』】〉》”’・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view NeverLast = U"([{（［｛「『【〈《“‘";

/// Korean is left out: it has spaces between its words.
bool IsWrittenWithoutSpaces(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFF9F);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos)
        return false;
    // A hyphen before a digit allows no break, so "-5" stays whole.
    return before == ' ' || before == 0x200B || (before == '-' && after > '9') || IsWrittenWithoutSpaces(before) ||
           IsWrittenWithoutSpaces(after);
}

} // namespace

std::vector<TextLine> BreakLines(std::u32string_view text, std::span<const float> advances, float width) {
    std::vector<TextLine> lines;
    // Running up to the size itself gives an empty text one line, and a final line feed an empty
    // line after it.
    for (std::size_t begin = 0; begin <= text.size();) {
        std::size_t end = begin;
        bool full = false;
        for (float used = 0; end < text.size() && text[end] != '\n'; ++end) {
            used += advances[end];
            // A line takes its first character however wide, so each round moves on. Spaces may
            // hang over the edge.
            full = used > width && end > begin && text[end] != ' ';
            if (full)
                break;
        }

        std::size_t next = end + 1;
        bool cutsWord = false;
        if (full) {
            next = end;
            // For "ab cd" with advances of 1 and a width of 4, d is too much; the break falls
            // before c and the line keeps "ab".
            while (next > begin && !MayBreakBetween(text[next - 1], text[next]))
                --next;
            cutsWord = next == begin;
            end = next = cutsWord ? end : next;
            while (end > begin && text[end - 1] == ' ')
                --end;
        }
        lines.push_back({begin, end, std::accumulate(advances.begin() + begin, advances.begin() + end, 0.f), cutsWord});
        begin = next;
    }
    return lines;
}
