/*
 * Walks the game's screens in one language per test instance and checks that each enabled,
 * non-empty text fits, is large enough, has its glyphs and contains no unfilled value. The tour
 * brings up a screen, both orientations are laid out in turn, and ExpectReadable judges the texts
 * found then. Avatar names are checked afterwards by selecting the avatars one by one.
 */
#include "BrambleFramework/localisation/Loc.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/avatars/Avatars.h"
#include "support/GameTest.h"
#include "tour/Tour.h"

namespace {

constexpr float SmallestLegible = 24; ///< In canvas units: a text may shrink to fit, but no further.

void ExpectReadable(const Text& text, const std::string& screen) {
    const std::string where = Format("{0}: \"{1}\" on {2}", screen, text.Value, text.Owner().Path());
    EXPECT_FALSE(text.Overflows()) << where;
    // A text designed below the limit must keep its own size: one set at 18 must stay at 18, while
    // one set at 40 may shrink to 24.
    EXPECT_GE(text.Typeset().Size, std::min(text.Size, SmallestLegible)) << where;
    EXPECT_FALSE(text.LacksGlyph()) << where;
    // Catches a placeholder nobody filled, such as {0}, as well as a literal N/A.
    EXPECT_THAT(text.Value, testing::Not(testing::ContainsRegex("N/A|\\{[0-9]"))) << where;
}

class ScreenTextTest : public GameTest, public testing::WithParamInterface<Language> {};

TEST_P(ScreenTextTest, EveryTextOfEveryScreenCanBeRead) {
    StartUp();
    Loc::SetLanguage(GetParam());
    const Tour::Runner run = [this](float seconds) { RunSeconds(std::max(seconds, FrameTime)); };
    Tour::Walk(run, [&](const std::string& screen) {
        Tour::InBothOrientations(run, [&](bool) {
            Ui::LayOut();
            for (const Text* text : Scene::FindAll<Text>())
                if (text->IsEnabled() && !text->Value.empty())
                    ExpectReadable(*text, screen);
        });
    });

    for (int idx = 0; idx < Avatars::GetTotal(); ++idx) {
        Avatars::SetIdx(idx);
        // The name on show is read straight after this event, without running a frame.
        Avatars::FireNewSelection();
        ExpectReadable(*FindUi("AvatarName")->Get<Text>(), "title");
    }
}

std::vector<Language> Languages() {
    std::vector<Language> languages = EnumValues<Language>();
    // EnumValues yields this entry too, and it must not become a test instance.
    std::erase(languages, Language::metadata);
    return languages;
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextTest, testing::ValuesIn(Languages()),
                         [](const auto& language) { return ToString(language.param); });

} // namespace
