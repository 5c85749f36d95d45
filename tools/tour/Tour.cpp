#include "tour/Tour.h"

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/Player.h"
#include "game/menus/MainCanvas.h"
#include "game/menus/dialogs/ModalMsgMenu.h"
#include "game/menus/run/GameOverMenu.h"
#include "game/rewards/avatars/PlayBuy.h"

namespace Tour {

namespace {

constexpr float Patience = 15; ///< Seconds to wait for the game to move on.

std::vector<Ref<SceneObject>> OpenScreens() {
    const std::vector<SceneObject*>& screens = Scene::FindWithTag(Tags::MainCanvas)->Children();
    return {screens.begin(), screens.end()};
}

class Walker {
public:
    Walker(const Runner& run, const Visitor& visit) : Run(run), Visit(visit) {}

    void Boot() const {
        Scene::Load("Loading");
        Show("logo", 0.5f);
        RunUntil([] { return Scene::FindWithTag(Tags::MainMenu) != nullptr; });
        Show("title", 1);
        CallAt(Place::Title);
    }

    void Play(GameMode mode) const {
        EventManager::FireMode(ModeEventArgs(mode));
        Scene::FindWithTag<PlayBuy>(Tags::PlayBuy)->ClkPlayBuy();
        Run(0.7f);
        if (!MainCanvas::IsGameplay())
            Show("intro", 0.5f);
        RunUntil(MainCanvas::IsGameplay);
        Run(0);
        if (auto* message = Scene::Find<ModalMsgMenu>())
            message->Deactivate();
    }

    void KnockOut() const {
        Player::ForceKnockout("Tour");
        Run(0.5f);
    }

    void AwaitGameOver() const {
        RunUntil([] {
            // The back key declines any offer.
            MainCanvas::PopBackMenu();
            return !MainCanvas::IsAction();
        });
    }

    void Restart() const {
        Scene::Find<GameOverMenu>()->ClkRestart();
        Run(0.5f);
    }

    void Show(const std::string& name, float seconds) const {
        Run(seconds);
        Visit(name);
    }

    void CallAt(Place place) const {
        for (const Stop& stop : Stops()) {
            if (stop.Where != place)
                continue;
            const std::vector<Ref<SceneObject>> before = OpenScreens();
            stop.Open();
            Show(stop.Name, stop.Seconds);
            if (stop.Close)
                stop.Close();
            for (const Ref<SceneObject>& screen : OpenScreens())
                if (std::ranges::count(before, screen) == 0)
                    screen->Destroy();
            Run(0);
        }
    }

private:
    void RunUntil(bool (*condition)()) const {
        constexpr float Step = 0.1f;
        for (float waited = 0; waited < Patience && !condition(); waited += Step)
            Run(Step);
    }

    const Runner& Run;
    const Visitor& Visit;
};

} // namespace

void Walk(const Runner& run, const Visitor& visit) {
    const Walker walker(run, visit);
    walker.Boot();

    walker.Play(GameMode::Endless);
    walker.Show("run", 2.2f);
    walker.CallAt(Place::Run);
    walker.KnockOut();
    visit("knockout");
    walker.AwaitGameOver();
    walker.Show("game-over", 2);
    walker.CallAt(Place::GameOver);
    walker.Restart();

    for (const auto& [mode, name] :
         {std::pair(GameMode::Scream, "run-scream"), {GameMode::Challenge, "run-challenge"}}) {
        walker.Play(mode);
        walker.Show(name, 0.6f);
        walker.KnockOut();
        walker.AwaitGameOver();
        walker.Restart();
    }
}

void InBothOrientations(const Runner& run, const std::function<void(bool landscape)>& look) {
    for (int turn = 0; turn < 2; ++turn) {
        look(Screen::Orientation() == ScreenOrientation::Landscape);
        Screen::Resize(Screen::Height(), Screen::Width());
        run(0);
        run(0);
    }
}

} // namespace Tour
