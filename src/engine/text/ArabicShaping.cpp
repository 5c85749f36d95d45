/*
 * Filters the text, then lets FriBidi replace its Arabic letters by their joined forms, without
 * reordering anything.
 */
#include "engine/text/ArabicShaping.h"

#include "engine/text/Utf8.h"

#include <fribidi.h>

#include <vector>

namespace {

constexpr char32_t HinduZero = 0x660;

bool IsVowelMark(char32_t c) {
    return (c >= 0x64B && c <= 0x65F) || c == 0x670;
}

} // namespace

std::string ShapeArabic(std::string_view text, bool showVowelMarks, bool hinduDigits) {
    std::vector<FriBidiChar> letters;
    // With `hinduDigits`, '7' becomes 0x660 + 7 = 0x667.
    for (const char32_t c : DecodeUtf8(text))
        if (showVowelMarks || !IsVowelMark(c))
            letters.push_back(hinduDigits && c >= '0' && c <= '9' ? HinduZero + (c - '0') : c);
    // Text made up only of hidden vowel marks also ends here.
    if (letters.empty())
        return {};

    const auto count = FriBidiStrIndex(letters.size());
    // An odd embedding level means right to left, here for every character.
    const std::vector<FriBidiLevel> rightToLeft(count, 1);
    std::vector<FriBidiCharType> types(count);
    std::vector<FriBidiArabicProp> joins(count);
    fribidi_get_bidi_types(letters.data(), count, types.data());
    fribidi_get_joining_types(letters.data(), count, joins.data());
    // Turns each entry of `joins` from what a letter can join into how it does join, which the
    // shaping call reads.
    fribidi_join_arabic(types.data(), count, rightToLeft.data(), joins.data());
    fribidi_shape_arabic(FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA, rightToLeft.data(), count,
                         joins.data(), letters.data());

    // A ligature leaves a filler where its second letter was.
    std::erase(letters, FriBidiChar(FRIBIDI_CHAR_FILL));
    return EncodeUtf8(std::u32string(letters.begin(), letters.end()));
}
