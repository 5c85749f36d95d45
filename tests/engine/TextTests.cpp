/*
 * Checks the path from UTF-8 bytes to placed letters: decoding, line breaking, Arabic shaping,
 * fitting a box, cutting with an ellipsis, isolating outside text, and the distance fields of
 * glyphs. The line breaking and ellipsis tables give every code point an advance of 1, so a width
 * there reads as a count of characters. The TextLayout tests use real glyph widths, so they
 * compare positions with one another or allow a tolerance. They rely on Letters following reading
 * order, with y growing upwards.
 */
#include "engine/text/ArabicShaping.h"
#include "engine/text/Ellipsis.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphField.h"
#include "engine/text/Isolation.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Utf8, RoundTripsAndReplacesWhatIsBroken) {
    EXPECT_EQ(DecodeUtf8("aя語🙂"), U"aя語🙂");
    EXPECT_EQ(EncodeUtf8(U"aя語🙂"), "aя語🙂");
    // A stray continuation byte, a three-byte sequence cut off after two, and a byte that can
    // begin nothing give one replacement character apiece. The y after the cut-off sequence must
    // not be swallowed as its third byte.
    EXPECT_EQ(DecodeUtf8("\x80x\xE8\xAAy\xFF"), U"\uFFFDx\uFFFDy\uFFFD");
}

TEST(LineBreaking, FollowsEachScript) {
    const std::pair<std::string, std::string> cases[] = {
        {"ab cd ef", "ab cd|ef"},
        {"abcde   fg", "abcde|fg"},
        {"a\n\nb\n", "a||b|"},
        {"ab-cdef", "ab-|cdef"},
        {"abcdefg", "abcde|fg"},
        {"按住屏幕开始跑", "按住屏幕开|始跑"},
        {"按住屏幕跑。好", "按住屏幕|跑。好"},
        {"あいうえ「お」", "あいうえ|「お」"},
        {"화면을 누르세요", "화면을|누르세요"},
    };
    for (const auto& [utf8, expected] : cases) {
        const std::u32string text = DecodeUtf8(utf8);
        std::string joined;
        // Five characters fit a line. The full stop may not begin a line, so 跑 moves down with it
        // although it would fit, and 「 may not end one. Korean breaks at the space, not after the
        // next syllable.
        for (const TextLine& line : BreakLines(text, std::vector(text.size(), 1.f), 5))
            joined += EncodeUtf8(text.substr(line.Begin, line.End - line.Begin)) + "|";
        EXPECT_EQ(joined, expected + "|");
    }
}

TEST(ArabicShaping, JoinsLettersInReadingOrder) {
    // Seen with a vowel mark, lam, alef, meem: the lam and alef fuse, and the meem stands alone after them.
    EXPECT_EQ(ShapeArabic("\u0633\u064E\u0644\u0627\u0645 {0} 12"), "\uFEB3\uFEFC\uFEE1 {0} 12");
    // With both flags set the vowel mark is kept and 12 becomes Arabic-Indic digits. The mark must
    // not stop the letters around it from joining.
    EXPECT_EQ(ShapeArabic("\u0628\u064E\u0628 12", true, true), "\uFE91\u064E\uFE90 \u0661\u0662");
}

TEST(TextLayout, RightToLeftTextWrapsInReadingOrderAndKeepsItsNumbers) {
    const TextLayout layout("ابت 12 ثجحخدذ", {.Box = {450, 1000}, .Size = 100, .MinSize = 100});
    // Indices 0 to 2 are the first word, 4 and 5 the digits, and 7 begins the second line. The
    // digits run left to right, yet stand left of the word read before them.
    const auto pen = [&](int letter) { return layout.Letters[letter].Pen; };
    ASSERT_EQ(layout.LineCount, 2);
    EXPECT_GT(pen(0).y, pen(7).y);
    EXPECT_GT(pen(0).x, pen(1).x);
    EXPECT_LT(pen(4).x, pen(5).x);
    EXPECT_LT(pen(5).x, pen(2).x);
}

TEST(TextLayout, ShrinksRatherThanCutAWordAndReportsWhenItCannot) {
    TextFormat format{.Box = {300, 400}, .Size = 100, .MinSize = 10};
    const TextLayout shrunk("Einstellungen", format);
    EXPECT_EQ(shrunk.LineCount, 1);
    EXPECT_NEAR(shrunk.Extent.x, 298, 2.1);
    EXPECT_FALSE(shrunk.Overflows);

    format.MinSize = 80;
    EXPECT_TRUE(TextLayout("Einstellungen", format).Overflows);
}

TEST(Ellipsis, CutsEachTooWideLineAtAWholeLetter) {
    // The mark itself takes 1 of the width. At 4, an e with its accent would make 2 + 2 + 1 = 5,
    // so both go. The joined pair of figures counts 3, so 2 + 3 + 1 fits 6 but not 4.
    const std::tuple<std::u32string, float, std::u32string> cases[] = {
        {U"abcde", 5, U"abcde"},
        {U"abcdefgh", 5, U"abcd…"},
        {U"ab cdefg", 4, U"ab…"},
        {U"abcdefgh\nab\nabcdef", 5, U"abcd…\nab\nabcd…"},
        {U"abe\u0301fg", 4, U"ab…"},
        {U"ab👩\u200D👩x", 4, U"ab…"},
        {U"ab👩\u200D👩xy", 6, U"ab👩\u200D👩…"},
        {U"abcdef", 0.5f, U"…"},
    };
    for (const auto& [text, width, expected] : cases)
        EXPECT_EQ(EncodeUtf8(CutLines(text, std::vector(text.size(), 1.f), width, 1)), EncodeUtf8(expected))
            << EncodeUtf8(text);
}

TEST(Ellipsis, KeepsALongOverriddenNameToOneLineOfItsBox) {
    const std::string name = "\u202E" + std::string(3000, 'a');
    const TextFormat format{.Box = {300, 100}, .Size = 50, .MinSize = 40, .Wrap = false, .Ellipsis = true};
    const TextLayout layout(name, format);
    EXPECT_EQ(layout.LineCount, 1);
    EXPECT_FALSE(layout.Overflows);
    EXPECT_LE(layout.Extent.x, 300.1f);
    for (const TextLayout::Letter& letter : layout.Letters) {
        EXPECT_GE(letter.Pen.x, 0);
        EXPECT_LE(letter.Pen.x + letter.Advance, 300.1f);
    }
    // The override holds the ellipsis too, so it ends the name on its left.
    ASSERT_EQ(layout.Letters.back().Shape, &Font::Find(EllipsisMark));
    // Letters[0] is the override, so index 1 is the first a, the rightmost one.
    EXPECT_LT(layout.Letters.back().Pen.x, layout.Letters[1].Pen.x);
    EXPECT_EQ(TextLayout(name, {.Box = {300, 100}, .Size = 50, .MinSize = 40, .Wrap = false}).Letters.size(), 3001u);
}

TEST(Isolation, KeepsAnOutsideTextToOneLineAndItsDirectionsInside) {
    // Line breaks and tabs become spaces, a closing mark with no opening is dropped, and an
    // isolate left open is closed before the outer one. Otherwise the outside text could end the
    // wrapper early or reach past it.
    const std::pair<std::string, std::string> cases[] = {
        {"Ann", "\u2068Ann\u2069"},
        {"\u202Eabc", "\u2068\u202Eabc\u2069"},
        {"a\nb\tc\u2029d\re\u0085f", "\u2068a b c d e f\u2069"},
        {"x\u2069\u202Ey", "\u2068x\u202Ey\u2069"},
        {"\u2067a\u2069\u2069\u2066b", "\u2068\u2067a\u2069\u2066b\u2069\u2069"},
        {"\xFF", "\u2068\uFFFD\u2069"},
        {"\u0628\u064E\u0628", "\u2068\uFE91\u064E\uFE90\u2069"},
    };
    for (const auto& [outside, expected] : cases)
        EXPECT_EQ(Isolated(outside), expected) << outside;

    // An override or isolate in the name, closed or not, leaves the number after it alone.
    for (const std::string name : {"\u202Eab", "\u202Eab\u2069", "a\u2069\u202Eb", "\u2067\u202Eab\u202C"}) {
        const std::string row = Isolated(name) + " 12";
        const TextLayout layout(row, {.Box = {1000, 100}, .Size = 50, .MinSize = 50});
        const auto x = [&](char32_t c) { return layout.Letters.at(DecodeUtf8(row).find(c)).Pen.x; };
        EXPECT_LT(std::max(x('a'), x('b')), x('1')) << name;
        EXPECT_LT(x('1'), x('2')) << name;
    }
}

TEST(Font, CoversEveryScriptAndOwnsUpToGaps) {
    for (const char32_t character : DecodeUtf8("AßçğİЖё×…©跑設こカ한。！" + ShapeArabic("لاعب؟")))
        EXPECT_FALSE(Font::Find(character).Missing) << EncodeUtf8({&character, 1});
    EXPECT_TRUE(Font::Find(U'\U0010FFF0').Missing);
}

TEST(GlyphField, HoldsSignedDistancesFromTheThickenedEdge) {
    const Vector2 a{0, 0}, b{1, 0}, c{1, 1}, d{0, 1};
    const GlyphField field({{{a, b}, {b, c}, {c, d}, {d, a}}, 0.05f});
    for (int x = 0; x < field.Width; ++x) {
        const float ems = field.Area.Min.x + (float(x) + 0.5f) / GlyphField::TexelsPerEm;
        // The square's sides lie 0.5 from its middle and are thickened by 0.05, hence 0.55. The
        // edge itself is stored as 127.5, and a full Reach outside or inside as 0 or 255.
        const float depth = std::clamp(0.55f - std::abs(ems - 0.5f), -GlyphField::Reach, GlyphField::Reach);
        EXPECT_NEAR(field.Values[field.Height / 2 * field.Width + x], 127.5f * (1 + depth / GlyphField::Reach), 1) << x;
    }
}
