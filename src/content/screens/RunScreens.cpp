#include "content/screens/Screens.h"
#include "content/screens/kit/Dialog.h"
#include "game/menus/run/PauseMenu.h"

using namespace Kit;

namespace {

/// Time stands still under this screen, so nothing on it is animated.
void BuildPauseMenu(SceneObject& root) {
    auto& menu = root.Add<PauseMenu>();
    menu.EvtBack.Add(menu, &PauseMenu::ClkUnpause);

    Dimmer(root);
    const auto card = Card(SafePanel(root), 800);
    Picture(card, Icon::Pause, 170, Palette::Plain);
    Label(card, "Paused", OnCard(96)).High(150);
    PillButton(card, "BtnResume", {"Resume", Icon::Play}, Palette::Go, MainButtonHeight)
        .OnClick(menu, &PauseMenu::ClkUnpause);
}

} // namespace

void RegisterRunScreens() {
    RegisterScreen("PauseMenu", BuildPauseMenu);
}
