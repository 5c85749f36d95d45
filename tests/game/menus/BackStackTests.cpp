/*
 * Drives the back stack with bare objects instead of real menus: each opened screen registers a
 * BackMenu callback that records its name in Closed, and PopBackMenu plays the part of the key.
 */
#include "game/gameplay/Layers.h"
#include "game/menus/BackMenu.h"
#include "game/menus/MainCanvas.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

class BackStackTest : public GameTest {
protected:
    SceneObject& Open(const std::string& name) {
        return Template(name,
                        [&](SceneObject& root) {
                            root.Add<BackMenu>().EvtBack.Add(
                                root, [this](SceneObject& screen) { Closed.push_back(screen.Name); });
                        })
            .Instantiate();
    }

    std::vector<std::string> Closed;
};

TEST_F(BackStackTest, OnePressRunsTheNewestLiveActionAndThenOffersToQuit) {
    const EventSpy quit(EventManager::OnQuitMenu);
    Open("Options");
    Open("Language");
    Open("Credits").Destroy();
    SceneObject& wait = SceneObject::Create("Wait");
    wait.Tag = Tags::WaitMenu;
    // While an object with the wait tag exists, a press is swallowed. The count is still 3 because
    // the destroyed Credits keeps its entry for now.
    MainCanvas::PopBackMenu();
    EXPECT_EQ(MainCanvas::GetBackCount(), 3);

    wait.Destroy();
    RunFrames();
    // This press passes over the dead Credits and runs Language alone.
    MainCanvas::PopBackMenu();
    EXPECT_THAT(Closed, ElementsAre("Language"));
    // These presses use up Options and then meet an empty stack, which offers to quit only where a
    // main menu is present.
    MainCanvas::PopBackMenu();
    MainCanvas::PopBackMenu();
    EXPECT_EQ(quit.Count(), 0);

    SceneObject::Create("Title").Tag = Tags::MainMenu;
    MainCanvas::PopBackMenu();
    EXPECT_EQ(quit.Count(), 1);
}

TEST_F(BackStackTest, IPhoneHasNoStack) {
    StopEngine();
    // The platform is a launch setting, so it is changed while the engine is stopped.
    Launch.Platform = Device::IPhone;
    StartEngine();
    Open("Options");
    EXPECT_EQ(MainCanvas::GetBackCount(), 0);
}

} // namespace
