/*
 * Copies lines that fit and shortens the others at a cluster boundary, leaving room for the
 * ellipsis.
 */
#include "engine/text/Ellipsis.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace {

constexpr char32_t Joiner = 0x200D;

/// Whether a cut may come before `at`: never between a letter and what is drawn with it.
bool StartsCluster(std::u32string_view text, std::size_t at) {
    const char32_t c = text[at];
    const bool clings = fribidi_get_bidi_type(c) == FRIBIDI_TYPE_NSM || c == Joiner || (c >= 0x1F3FB && c <= 0x1F3FF);
    // The test for 0 comes first, so `text[at - 1]` is never read before the start.
    return at == 0 || (!clings && text[at - 1] != Joiner);
}

} // namespace

std::u32string CutLines(std::u32string_view text, std::span<const float> advances, float width, float ellipsisAdvance) {
    std::u32string result;
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        if (std::accumulate(advances.begin() + begin, advances.begin() + end, 0.f) <= width) {
            result.append(text.substr(begin, end - begin));
        } else {
            std::size_t keep = begin;
            float used = ellipsisAdvance;
            // `used` is the ellipsis plus all characters before `at`. With advances and ellipsis
            // of 1 and a width of 4, `keep` stops at 3: three letters and the ellipsis. If nothing
            // fits, the ellipsis stands alone.
            for (std::size_t at = begin; at < end && used <= width; used += advances[at++])
                if (StartsCluster(text, at))
                    keep = at;
            while (keep > begin && text[keep - 1] == ' ')
                --keep;
            result.append(text.substr(begin, keep - begin)) += EllipsisMark;
        }
        if (end < text.size())
            result += '\n';
        // Steps past the newline; after the last line this exceeds the size and ends the loop.
        begin = end + 1;
    }
    return result;
}
