/*
 * Builds the settings screen for pressure input and the readout that goes with it. The readout is
 * no part of the dialog: it is handed to the menu as a template, while the slider and the toggle
 * report to the menu's methods. Leaving destroys the whole screen.
 */
#include "content/screens/Screens.h"
#include "content/screens/kit/Dialog.h"
#include "game/devtools/pressure/Debug3dTouch.h"
#include "game/devtools/pressure/Debug3dTouchMenu.h"

using namespace Kit;

namespace {

// A line of outlined text near the bottom edge. The Text goes on first, so it is already there
// when Debug3dTouch is added to the same object.
void BuildReadout(SceneObject& root) {
    root.Add<RectTransform>().Place(Anchor::Bottom, {0, 50}, {900, 120});
    auto& text = root.Add<Text>();
    text.Size = 38;
    text.OutlineWidth = 0.12f;
    text.OutlineColor = Palette::Ink;
    root.Add<Debug3dTouch>();
}

void BuildPressureMenu(SceneObject& root) {
    auto& menu = root.Add<Debug3dTouchMenu>();
    menu.Pfb3dTouch = Template::Make("Debug3dTouch", BuildReadout);
    const Dialog dialog(root, "OptPressure", Palette::Shield);
    dialog.LeaveThen(menu, [&root] { root.Destroy(); });

    Label(dialog.Body, "PressureHint", Note(42)).High(120);
    menu.TxtThreshold = PlainLabel(dialog.Body, "", OnCard(80)).Named("TxtThreshold").High(100);
    menu.SldThreshold =
        SliderBar(dialog.Body, "SldThreshold", Palette::Shield).OnChange(menu, &Debug3dTouchMenu::ClkSlider);
    // OffSwitch marks a toggle for "on means off", hence the swap of its marks below.
    menu.TglReadout = OffSwitch(dialog.Body, "TglReadout", {"PressureReadout", Icon::Stats})
                          .OnChange(menu, &Debug3dTouchMenu::ClkReadout);
    // This one toggle is on when its feature is.
    std::swap(menu.TglReadout->OnMark, menu.TglReadout->OffMark);
}

} // namespace

void RegisterPressureScreen() {
    RegisterScreen("Debug3dTouchMenu", BuildPressureMenu);
}
