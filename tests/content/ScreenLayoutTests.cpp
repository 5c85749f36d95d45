/*
 * Puts interface elements through four phone sizes, each in both orientations, and checks that
 * they stay apart, on the screen or inside their rows. A test first brings the game to the moment
 * it cares about, then hands a check to AtEverySize, which resizes, lets the game run, lays the
 * interface out and calls the check. The rectangles compared are in screen coordinates, so they
 * are only meaningful after that layout.
 */
#include "BrambleFramework/localisation/Loc.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/foundation/events/EventManager.h"
#include "game/menus/run/GameMenu.h"
#include "game/services/social/SocialManager.h"
#include "support/GameTest.h"
#include "support/HostileBoard.h"
#include "tour/Tour.h"

namespace {

/// Lays the screens out at phones' sizes, each both ways round.
class ScreenLayoutTest : public GameTest {
protected:
    void AtEverySize(const std::function<void()>& check) {
        // A request for no time still runs one frame, so the game can react to a resize or a turn
        // before the layout is read.
        const Tour::Runner run = [this](float seconds) { RunSeconds(std::max(seconds, FrameTime)); };
        for (const auto& [width, height] : {std::pair(540, 960), {720, 960}, {450, 1040}, {1080, 1920}}) {
            Screen::Resize(width, height);
            run(0.5f);
            Tour::InBothOrientations(run, [&](bool) {
                Ui::LayOut();
                check();
            });
        }
    }

    static Rect Place(std::string_view name) { return FindUi(name)->Get<RectTransform>()->ScreenRect(); }
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 pass.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

TEST_F(ScreenLayoutTest, TheGameOverHeadlineKeepsClearOfTheDistancesInTheCornerAtEverySize) {
    StartRun();
    EndRun();
    // As at the end of a match, whose in-run screen shows the opponent's distance too.
    Scene::Find<GameMenu>()->PnlVersus->SetActive(true);
    AtEverySize([] {
        for (const char* corner : {"ScorePanel", "OpponentPill"})
            EXPECT_FALSE(Overlap(Place("GameOverMenu/Headline"), Place(corner)))
                << corner << " at " << Screen::Width() << 'x' << Screen::Height();
    });
}

TEST_F(ScreenLayoutTest, TheMatchsCountdownStaysWhollyOnTheScreenAtEverySize) {
    StartRun();
    EventManager::FireVsTimer();
    AtEverySize([] {
        const Rect clock = Place("VsTimerMenu/TimeLeft");
        // Touching the edge of the screen still counts as being on it.
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(clock.Min, Vector2{0})) &&
                    glm::all(glm::lessThanEqual(clock.Max, Vector2{Screen::Width(), Screen::Height()})))
            << "at " << Screen::Width() << 'x' << Screen::Height();
    });
}

TEST_F(ScreenLayoutTest, EveryNameAndScoreFromTheServicesKeepsToItsRowAtEverySize) {
    StartRun();
    EndRun();
    HostileBoard::Fill();
    RunFrames(2);
    SocialManager::ShowLeaderboardUI();
    EventManager::FireCompete();
    // Arabic runs from right to left, so the rows are tried in both reading directions.
    for (const Language language : {Language::enUS, Language::arSA}) {
        Loc::SetLanguage(language);
        AtEverySize([&] {
            // Built inside the check because the screen's size differs from call to call.
            const std::string where = Format("{0} at {1}x{2}", ToString(language), Screen::Width(), Screen::Height());
            HostileBoard::ExpectRowsHold(where);
            HostileBoard::ExpectCompetitorsHold(where);
        });
    }
}

} // namespace
