/*
 * For each language, runs the game in a process of its own with a real window on a virtual
 * display, and checks and photographs the two panels that list other players. A run is played to
 * its end first, then the board is filled and both panels are opened together. The rows are
 * checked while both exist.
 */
#include "BrambleFramework/localisation/Loc.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFile.h"
#include "engine/window/Display.h"
#include "engine/window/Window.h"
#include "game/services/social/SocialManager.h"
#include "support/GameTest.h"
#include "support/HostileBoard.h"
#include "support/OwnProcess.h"
#include "support/VirtualDisplay.h"

namespace {

/// The leaderboard in a real window, filled as a hostile service could fill it. The pictures are left in the build
/// folder, under "pictures", to be looked at.
class LeaderboardWindowTest : public GameTest, public testing::WithParamInterface<Language> {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    // The launch values must be set before StartEngine, which the test body calls later in its own
    // process.
    void SetUp() override {
        ASSERT_TRUE(Desktop.IsUp()) << "Xvfb did not start";
        Launch.Headless = false;
        Launch.Platform = Device::Android;
    }

    // Needs Frame to be filled. The window is shown again first, so that the capture holds the
    // current state. WriteFile returns something false on success.
    void Picture(const std::string& name) {
        Frame->Show();
        const std::filesystem::path file = Application::ProgramDir() / "pictures" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        EXPECT_FALSE(WriteFile(file, EncodePng(Graphics::CaptureScreen())));
    }

    VirtualDisplay Desktop{Width, Height};
    std::optional<Window> Frame;
};

TEST_P(LeaderboardWindowTest, ShowsEveryNameInItsRowAndEveryScoreExactly) {
    InOwnProcess([&] {
        const Display display;
        StartEngine();
        Frame.emplace("Tumblerun", Width, Height);
        StartRun();
        EndRun();
        Loc::SetLanguage(GetParam());
        HostileBoard::Fill();
        RunFrames(2);
        SocialManager::ShowLeaderboardUI();
        EventManager::FireCompete();
        RunSeconds(1);
        Frame->Show();
        HostileBoard::ExpectRowsHold("the leaderboard");
        HostileBoard::ExpectCompetitorsHold("the competitors");
        Picture("leaderboards-" + ToString(GetParam()));
        // The leaderboard is removed so that the second picture is taken without it.
        Scene::FindNamed("Leaderboards")->Destroy();
        RunSeconds(0.5);
        Picture("competitors-" + ToString(GetParam()));
        StopEngine();
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, LeaderboardWindowTest, testing::Values(Language::enUS, Language::arSA),
                         [](const auto& language) { return ToString(language.param); });

} // namespace
