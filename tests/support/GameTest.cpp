/*
 * Takes the game from screen to screen by tapping its controls, as a player would, and waits after
 * each step for the state that the next one relies on. Boot leads to the title screen, StartRun to
 * a run, EndRun to the game-over screen and Restart back to the title.
 */
#include "support/GameTest.h"

#include "engine/scene/Scene.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerIntro.h"
#include "game/menus/MainCanvas.h"

void GameTest::WaitFor(std::string_view control, double seconds) {
    ASSERT_TRUE(RunUntil([&] { return CanTap(control); }, seconds)) << control << " cannot be tapped";
}

void GameTest::Boot() {
    StartUp();
    Scene::Load("Main");
    RunFrames();
    WaitFor("BtnMode");
    RunSeconds(0.2);
}

void GameTest::ChooseMode(GameMode mode) {
    Tap("BtnMode");
    Tap(Format("ModeMenu/Btn{0}", mode));
    ASSERT_TRUE(RunUntil([] { return !FindUi("ModeMenu"); }));
}

void GameTest::StartRun(GameMode mode) {
    if (Scene::CurrentName() != "Main")
        Boot();
    if (Settings::Mode != mode)
        ChooseMode(mode);
    // Read before Play is tapped, so that nothing the tap sets off can change the answer.
    const bool hasIntro = !PlayerIntro::Played;
    Tap("BtnPlay");
    if (hasIntro)
        Tap("IntroMenu/BtnSkip");
    ASSERT_TRUE(RunUntil(MainCanvas::IsGameplay));
    RunFrames(2);
    if (FindUi("ModalMsgMenu")) {
        Tap("ModalMsgMenu/BtnOk");
        ASSERT_TRUE(RunUntil([] { return !FindUi("ModalMsgMenu"); }));
    }
}

void GameTest::EndRun() {
    Player::ForceKnockout("Test");
    Tap("KnockoutMenu/BtnSkip");
    ASSERT_TRUE(RunUntil([this] {
        // Escape is pressed again on later frames as long as something can be backed out of, so
        // several screens in a row are dismissed too.
        if (MainCanvas::IsAction() && MainCanvas::GetBackCount() > 0)
            PressKey(Key::Escape);
        return !MainCanvas::IsAction();
    }));
    WaitFor("BtnRestart");
}

void GameTest::Restart() {
    Tap("BtnRestart");
    WaitFor("BtnMode");
}
