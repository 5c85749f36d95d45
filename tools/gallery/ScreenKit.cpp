/*
 * Builds sample controls and the set of icons out of the kit that screens are made of, and saves a
 * screenshot of both. The two builders are wrapped as templates and shown in turn on one canvas,
 * where a sample is destroyed before the next is made. The app icon is written straight from its
 * texture.
 */
#include "Studio.h"
#include "Subject.h"
#include "content/screens/kit/Dialog.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/menus/audio/AudioBank.h"

using namespace Kit;

namespace {

void BuildControls(SceneObject& root) {
    const Dialog dialog(root, "Paused");
    dialog.CloseButton();
    OffSwitch(dialog.Body, "On", {"Resume", Icon::Music});
    // The two switches show both states: the one named Off has IsOn set.
    OffSwitch(dialog.Body, "Off", {"ErrOcc", Icon::Bell})->IsOn = true;
    SliderBar(dialog.Body, "Slider")->Value = 0.4f;
    ProgressBar(dialog.Body, "Progress")->Value = 0.7f;
    TextField(dialog.Body, "Field", "Err");
    // Items go into the list's content, not into the list itself.
    const auto list = ScrollList(dialog.Body, 240);
    for (int i = 0; i < 3; ++i)
        PillButton(list->Content->Owner(), "Item", {"ErrOcc", Icon::Globe});

    const auto row = Row(dialog.Body);
    RoundButton(row, "Coin", Icon::Gift, Palette::Coin);
    RoundButton(row, "Shield", Icon::Shield, Palette::Shield);
    RoundButton(row, "Leave", Icon::Power, Palette::Leave);
    // Shows how a button looks when it cannot be pressed.
    RoundButton(row, "Locked", Icon::Lock)->Interactable = false;
    PillButton(dialog.Body, "Main", {"Resume", Icon::Play}, Palette::Go, MainButtonHeight);
}

void BuildIcons(SceneObject& root) {
    const auto grid = Grid(root, 6, {150, 150}, 20);
    // Goes through the enumeration, so a new icon turns up here without a change.
    for (const Icon icon : EnumValues<Icon>())
        Picture(grid, Icons::Outlined(icon));
}

void Shoot(Studio& studio) {
    // The texts and the sounds are set up before a control is built.
    Loc::Init();
    AudioBank::Init();
    studio.Save("app-icon", Resources::Load<Texture>("Textures/AppIcon")->Pixels());
    // The studio starts with an empty scene and Screenshot draws the game's own cameras, so one
    // has to be made.
    SceneObject::Create("Sky").Add<Camera>();
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>();
    for (const Template& sample : {Template("controls", BuildControls), Template("icons", BuildIcons)}) {
        SceneObject& shown = sample.Instantiate(&canvas);
        studio.RunSeconds(1);
        studio.Save(sample.Name(), studio.Screenshot());
        shown.Destroy();
    }
}

const Subject ScreenKit("screen-kit", "The controls and icons that screens are made of", Shoot);

} // namespace
