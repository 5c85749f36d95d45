/*
 * Fills a leaderboard with extreme names and scores, then measures the laid-out texts on the
 * screen. One table of records supplies both what is stored and what must be read back. The checks
 * compare letter positions with the rectangles of the rows and panels, all in screen pixels, so
 * the screen in question must be open and laid out when they run.
 */
#include "support/HostileBoard.h"

#include "engine/core/Application.h"
#include "engine/core/Config.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/Settings.h"
#include "game/services/social/SocialManager.h"
#include "platform/gameservices/ServicesStore.h"
#include "support/Gestures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();

struct Record {
    std::string Name;
    std::int64_t Score;
    std::string Shown;
};

// Ordered from the highest score to the lowest, because ExpectRowsHold compares the rows in this
// order. The shown forms are written out by hand, so the game's number formatting is checked
// against something independent. The two highest differ by 1, which a double could not keep apart:
// both would round to 9,223,372,036,854,775,808.
std::vector<Record> Records() {
    return {
        {"\u202E" + std::string(3000, 'W'), Most, "9,223,372,036,854,775,807"},
        {Config::Text("gameServices.account"), Most - 1, "9,223,372,036,854,775,806"},
        {"x\u2069\u202E" + std::string(400, 'm') + "\u2069", 1'234'567, "1,234,567"},
        {"\u0633\u0627\u0631\u0629 \u0627\u0644\u0639\u062A\u064A\u0628\u064A", 1000, "1,000"},
        {"Two\nLines", -1000, "-1,000"},
        {"Zed", Least, "-9,223,372,036,854,775,808"},
    };
}

Rect ScreenRectOf(const SceneObject& object) {
    return object.Get<RectTransform>()->ScreenRect();
}

/// The letters of a text as they stand on the screen, from the left edge of the first to the right edge of the last.
std::pair<float, float> Reach(const Text& text) {
    const Rect box = RectTransform::Of(text.Owner());
    // Starts inside out, so that the first letter sets both edges. The height is taken from the
    // box, as only the horizontal reach is returned.
    Rect letters{{std::numeric_limits<float>::max(), box.Min.y}, {std::numeric_limits<float>::lowest(), box.Max.y}};
    for (const TextLayout::Letter& letter : text.Typeset().Letters) {
        // Minimum and maximum are taken over all letters, since in right-to-left text the first in
        // the list need not be the leftmost.
        letters.Min.x = std::min(letters.Min.x, box.Min.x + letter.Pen.x);
        letters.Max.x = std::max(letters.Max.x, box.Min.x + letter.Pen.x + letter.Advance);
    }
    const Rect shown = RectTransform::ToScreen(text.Owner(), letters);
    return {shown.Min.x, shown.Max.x};
}

/// Of a pixel.
constexpr float Rounding = 0.5f;
/// In canvas units, as the screens' texts are held to.
constexpr float SmallestLegible = 24;

// Half a pixel of slack on each side: an inner edge at 99.6 still passes against an outer one at
// 100, but 99.4 does not.
bool Within(const Rect& inner, const Rect& outer) {
    return inner.Min.x >= outer.Min.x - Rounding && inner.Min.y >= outer.Min.y - Rounding &&
           inner.Max.x <= outer.Max.x + Rounding && inner.Max.y <= outer.Max.y + Rounding;
}

} // namespace

void HostileBoard::Fill() {
    ServicesStore store(Application::DataDir() / Config::Text("gameServices.file"));
    // The board follows the mode set at this moment, so the mode must be chosen before the call.
    for (const Record& record : Records())
        store.RaiseScore(store.Account(record.Name).Id, SocialManager::BoardOf(Settings::Mode), record.Score);
    GameServices::Get().SignIn([](bool) {});
}

std::vector<std::string> HostileBoard::Scores() {
    std::vector<std::string> scores;
    for (const Record& record : Records())
        scores.push_back(record.Shown);
    return scores;
}

void HostileBoard::ExpectOneLineInItsBox(const Text& text, std::string_view where) {
    const Rect box = ScreenRectOf(text.Owner());
    const auto [left, right] = Reach(text);
    // The typeset line count also catches a break that comes from the name itself, as in
    // "Two\nLines", and not only wrapping.
    EXPECT_EQ(text.Typeset().LineCount, 1) << where;
    EXPECT_GE(left, box.Min.x - Rounding) << where;
    EXPECT_LE(right, box.Max.x + Rounding) << where;
    EXPECT_FALSE(text.Overflows()) << where;
}

void HostileBoard::ExpectRowsHold(std::string_view where) {
    std::vector<std::string> shown;
    for (const Text* score : Scene::FindAll<Text>()) {
        // Rows are found through their score texts; the name is then looked up beside the score,
        // under the same parent.
        if (score->Owner().Name != "TxtScore")
            continue;
        shown.push_back(score->Value);
        const SceneObject& row = *score->Owner().Parent();
        const Text& name = *row.Child("TxtName")->Get<Text>();
        SCOPED_TRACE(testing::Message() << where << ", the row of " << score->Value);
        const Rect bounds = ScreenRectOf(row);
        EXPECT_TRUE(Within(ScreenRectOf(name.Owner()), bounds));
        EXPECT_TRUE(Within(ScreenRectOf(score->Owner()), bounds));
        ExpectOneLineInItsBox(name, "its name");
        ExpectOneLineInItsBox(*score, "its score");
        // Scores are plain ASCII, one byte to a letter, so "1,234,567" must give 9 letters. A
        // shortened or clipped score would give another count.
        EXPECT_EQ(score->Typeset().Letters.size(), score->Value.size()) << "a score shown whole";
        EXPECT_GE(score->Typeset().Size, SmallestLegible);
        EXPECT_GE(name.Typeset().Size, SmallestLegible);
        // The name must end to the left of where the score begins, even when both stay inside the
        // row.
        EXPECT_LT(Reach(name).second, Reach(*score).first);
    }
    // This also fails when no row was found, since the loop then checked nothing and the list is
    // empty.
    EXPECT_EQ(shown, Scores()) << where;
}

void HostileBoard::ExpectCompetitorsHold(std::string_view where) {
    const Text& rows = *Gestures::FindUi("TxtCompetitors")->Get<Text>();
    const Rect panel = ScreenRectOf(rows.Owner());
    const auto [left, right] = Reach(rows);
    SCOPED_TRACE(where);
    // All rows share one text, separated by line breaks: three rows hold two breaks and must take
    // three lines. A row that wrapped would make a fourth.
    EXPECT_EQ(rows.Typeset().LineCount, std::ranges::count(rows.Value, '\n') + 1);
    EXPECT_GE(left, panel.Min.x - Rounding);
    EXPECT_LE(right, panel.Max.x + Rounding);
    EXPECT_FALSE(rows.Overflows());
}
