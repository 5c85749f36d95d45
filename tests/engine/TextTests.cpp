#include "engine/text/ArabicShaping.h"
#include "engine/text/GlyphField.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Utf8, RoundTripsAndReplacesWhatIsBroken) {
    EXPECT_EQ(DecodeUtf8("aя語🙂"), U"aя語🙂");
    EXPECT_EQ(EncodeUtf8(U"aя語🙂"), "aя語🙂");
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
        for (const TextLine& line : BreakLines(text, std::vector(text.size(), 1.f), 5))
            joined += EncodeUtf8(text.substr(line.Begin, line.End - line.Begin)) + "|";
        EXPECT_EQ(joined, expected + "|");
    }
}

TEST(ArabicShaping, JoinsLettersInReadingOrder) {
    // Seen with a vowel mark, lam, alef, meem: the lam and alef fuse, and the meem stands alone after them.
    EXPECT_EQ(ShapeArabic("\u0633\u064E\u0644\u0627\u0645 {0} 12"), "\uFEB3\uFEFC\uFEE1 {0} 12");
    EXPECT_EQ(ShapeArabic("\u0628\u064E\u0628 12", true, true), "\uFE91\u064E\uFE90 \u0661\u0662");
}

TEST(TextLayout, RightToLeftTextWrapsInReadingOrderAndKeepsItsNumbers) {
    const TextLayout layout("ابت 12 ثجحخدذ", {.Box = {450, 1000}, .Size = 100, .MinSize = 100});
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
        const float depth = std::clamp(0.55f - std::abs(ems - 0.5f), -GlyphField::Reach, GlyphField::Reach);
        EXPECT_NEAR(field.Values[field.Height / 2 * field.Width + x], 127.5f * (1 + depth / GlyphField::Reach), 1) << x;
    }
}
