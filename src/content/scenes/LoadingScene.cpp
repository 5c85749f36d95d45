/*
 * Builds the "Loading" scene: one canvas with a backdrop, a panel for the logos and a text label.
 * The logo menu is given the loading menu, two sprites and a template of the logo card, whose
 * picture is built empty. Registration hands over the builder under the scene's name.
 */
#include "content/scenes/LoadingScene.h"

#include "content/screens/Interface.h"
#include "content/screens/art/Logos.h"
#include "content/screens/kit/Dialog.h"
#include "content/sounds/Sounds.h"
#include "engine/scene/Scene.h"
#include "game/menus/QuitOnEscapeOrBack.h"
#include "game/menus/audio/AudioBank.h"
#include "game/menus/boot/LoadingMenu.h"
#include "game/menus/boot/LogosMenu.h"

using namespace Kit;

namespace {

constexpr float LogoRest = 0.7f; ///< Seconds that a logo stands still.

void BuildLogoCard(SceneObject& root) {
    // Stretched over its parent and tinted clear, the card is an unseen button, so a tap beside
    // the logo counts as well.
    root.Add<RectTransform>().Stretch();
    root.Add<UiImage>().Tint = Colors::Clear;
    root.Add<Button>().ShadeWhenPressed = false;

    // The tweens are on the picture, since they would keep the card from taking a tap while they play.
    TweenCollection& tweens = PopIn(Picture(root, nullptr).Sized(Logos::GameSize.x, Logos::GameSize.y));
    tweens.InScale.StartSound(Sounds::Get(Sound::Logo), Sounds::Bank().GrpUI);
    // The way out starts without a call from the menu; equal delays keep the fade and the change
    // of scale together.
    tweens.OutInit = TweenInit::OnStart;
    tweens.OutAlpha.After(LogoRest);
    tweens.OutScale.After(LogoRest);
}

void BuildLoading(SceneObject& scene) {
    SceneObject& canvas = AddCanvas(scene, "Canvas");
    canvas.Add<QuitOnEscapeOrBack>();
    auto& loading = canvas.Add<LoadingMenu>();
    Backdrop(canvas);

    auto& logos = Panel(canvas, "LogosMenu").Object().Add<LogosMenu>();
    logos.MnuLoading = loading;
    logos.PfbLogo = Template::Make("Logo", BuildLogoCard);
    logos.SprLogos = {Logos::Maker(), Logos::Game()};
    logos.TxtLoading = Label(canvas, "Loading", OverWorld(80)).Sized(900, 140);
}

} // namespace

void RegisterLoadingScene() {
    Scene::Register("Loading", BuildLoading);
}
