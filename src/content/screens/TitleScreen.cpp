/*
 * Builds the title screen and the menu that fans out from its lower left corner. BuildMainMenu
 * makes the menu component and the avatar carousel first and passes them to helpers, which add the
 * logo, labels and buttons and store what the menu needs in its fields. The play button is handled
 * by its own PlayBuy component, which is linked to both the menu and the carousel. The places of
 * the lower controls are worked out against each other, so moving one means checking its
 * neighbours.
 */
#include "BrambleFramework/util/Loading.h"
#include "content/Curves.h"
#include "content/screens/Screens.h"
#include "content/screens/art/Drawings.h"
#include "content/screens/art/Logos.h"
#include "content/screens/kit/Dialog.h"
#include "content/sounds/Sounds.h"
#include "game/gameplay/Layers.h"
#include "game/menus/audio/AudioBank.h"
#include "game/menus/title/FanoutMenu.h"
#include "game/menus/title/MainMenu.h"
#include "game/rewards/avatars/AvatarLabels.h"
#include "game/rewards/avatars/AvatarPanel.h"
#include "game/rewards/avatars/PlayBuy.h"

using namespace Kit;

namespace {

constexpr Vector2 CornerButton{124, 168}; ///< From a lower corner to the middle of the button in it.

void AddLogo(SceneObject& safe, MainMenu& menu) {
    // The menu gets this outer panel to place at either height, while the slide and the slow
    // rocking act on the picture inside it. Kept on separate objects, the motions do not overwrite
    // each other.
    const auto title = Panel(safe, "Title").Sized(Logos::GameSize.x, Logos::GameSize.y).At(Anchor::Top);
    menu.TfmTitle = title;
    menu.TitlePortY = -390;
    menu.TitleLandY = -196;

    const auto logo = Picture(Spot(title, Anchor::Centre, {}, {}, 0.72f), Logos::Game());
    TweenCollection& tweens = SlideIn(logo.Sized(Logos::GameSize.x, Logos::GameSize.y), {0, 300});
    tweens.InPos.StartSound(Sounds::Get(Sound::TitleLogo), Sounds::Bank().GrpUI);
    tweens.LoopRot.Set(0, 1.5f).Over(4, Curves::Sine());
}

AvatarPanel& AddCarousel(SceneObject& root) {
    // A child of the root and not of the safe area, unlike the labels and buttons. The returned
    // panel is what the play button is linked to.
    SceneObject& object = root.AddChild("AvatarPanel");
    object.Tag = Tags::AvatarPanel;
    auto& panel = object.Add<AvatarPanel>();
    panel.PfbMagnet = Util::LoadResourceGO("Props/Magnet");
    panel.SndDragLoop = Sounds::Get(Sound::CarouselLoop);
    panel.SndDragStop = Sounds::Get(Sound::CarouselStop);
    panel.UsePitch = true;
    panel.PitchMax = 1.8f;
    return panel;
}

void AddAvatarLabels(SceneObject& safe) {
    // The radius of 56 is half the height, which makes a pill. The dark plate on it is inset by 6
    // and its radius is smaller by the same 6, so the rim is equally wide all round.
    const auto plate = Plate(Spot(safe, Anchor::Bottom, {0, 584}, {0, 350}, 0.86f), Palette::Coin, 56).Sized(660, 112);
    Plate(plate, Palette::Ink, 50).Inset(Edges::All(6));
    const auto name = Label(plate, "", {68, Colors::White}).Named("AvatarName").Sized(420, 88);
    // The pop waits for code to start it, here and on the count below. The tween is in place
    // before AvatarName is added to the object.
    PopIn(name).InInit = TweenInit::Scripted;
    name.Object().Add<AvatarName>();

    const auto count = PlainLabel(plate, "", {34, Palette::Coin}).Named("AvatarCount");
    PopIn(count.Sized(96, 56).At(Anchor::Right, {-68, 0})).InInit = TweenInit::Scripted;
    count.Object().Add<AvatarCount>();
}

void AddModeButton(SceneObject& safe, MainMenu& menu) {
    // The first place stacks this button over the play button, the second puts them side by side.
    // Stacked, the play button covers heights 58 to 278 and this one 336 to 496. Side by side,
    // this one spans -650 to 10 and the play button 60 to 650.
    const auto spot = Spot(safe, Anchor::Bottom, {0, 416}, {-320, CornerButton.y});
    const auto button = BlankButton(spot, "BtnMode", Hex(0xF4F6FF), {660, 160}, 80).OnClick(menu, &MainMenu::ClkMode);
    SlideIn(button, {0, -200}, 0.05f);

    SceneObject& face = FaceOf(button);
    menu.ImgMode = Picture(face, nullptr).Sized(140, 140).At(Anchor::Left, {82, 0});
    // The texts keep clear of both neighbours. The badge ends at 82 + 70 = 152 and they start at
    // 156; the "change" plate begins 112 + 86 = 198 from the right and they stop at 204.
    menu.LocModeName = Label(face, "", OnCard(58)).Inset({156, 68, 204, 16});
    menu.LocMode = Label(face, "", Note(40)).Named("ModeResult").Inset({156, 18, 204, 90});
    const auto change = Plate(face, Palette::Plain, 50).Sized(172, 100).At(Anchor::Right, {-112, 0});
    Label(change, "ModeChange", {38, Colors::White}).Inset(Edges::Sides(14, 20)).Object().Get<Text>()->Wrap = false;

    // The picture above starts empty, and the menu holds a badge for each mode to put into it.
    menu.SprEndless = Drawings::ModeBadge(GameMode::Endless);
    menu.SprChallenge = Drawings::ModeBadge(GameMode::Challenge);
    menu.SprRoyale = Drawings::ModeBadge(GameMode::Royale);
    menu.SprScream = Drawings::ModeBadge(GameMode::Scream);
    menu.SprVersus = Drawings::ModeBadge(GameMode::Versus);
}

void AddPlayButton(SceneObject& safe, MainMenu& menu, AvatarPanel& carousel) {
    constexpr Vector2 Size{590, 220};
    const auto spot = Spot(safe, Anchor::Bottom, {0, CornerButton.y}, {355, CornerButton.y});
    // Half the height as radius makes a pill, and StripedPill below is drawn for the same Size, so
    // the stripes fit the button.
    const auto button = BlankButton(spot, "BtnPlay", Palette::Go, Size, Size.y / 2);
    button.Object().Tag = Tags::PlayBuy;
    SlideIn(button, {0, -200}, 0.1f);
    Breathe(button, 0.035f);

    auto& play = button.Object().Add<PlayBuy>();
    // The click goes to PlayBuy and not to the main menu, as the button serves for playing and for
    // buying.
    button.OnClick(play, &PlayBuy::ClkPlayBuy);
    play.PnlMainMenu = menu;
    play.PnlAvatars = carousel;
    // Added to the face before the icon and the caption, so the stripes lie behind them. It starts
    // switched off and without a sprite; SprDisabled is kept beside it.
    play.ImgDisabled = Picture(FaceOf(button), nullptr, Palette::Ink.WithAlpha(0.16f));
    play.ImgDisabled->SetEnabled(false);
    play.SprDisabled = Drawings::StripedPill(Size);
    play.SprPlay = Icons::Outlined(Icon::Play);
    play.SprPadlock = Icons::Outlined(Icon::Lock);

    const auto content = Row(FaceOf(button), 14).Inset(Edges::Sides(56, 0));
    const auto icon = Picture(content, play.SprPlay).Sized(128, 128);
    // Keeps the row from squeezing the icon when a translation of "Play" is long. The caption
    // itself must not wrap either.
    Ensure<LayoutElement>(icon).MinWidth = 128;
    play.ImgPlay = icon;
    Label(content, "Play", OverWorld(104)).High(150).Object().Get<Text>()->Wrap = false;
}

void AddCornerButtons(SceneObject& safe, MainMenu& menu) {
    RoundButton(safe, "BtnFanout", Icon::Menu).At(Anchor::BottomLeft, CornerButton).OnClick(menu, &MainMenu::ClkFanout);

    // The mirror image of the left corner: {-124, 168}. The info and promo buttons both get this
    // same place, and the menu has a field for each.
    const Vector2 right{-CornerButton.x, CornerButton.y};
    menu.BtnInfo = RoundButton(safe, "BtnInfo", Icon::Info, Palette::Violet)
                       .At(Anchor::BottomRight, right)
                       .OnClick(menu, &MainMenu::ClkInfo);
    const auto promo = RoundButton(safe, "BtnPromo", Icon::Megaphone, Palette::Orange)
                           .At(Anchor::BottomRight, right)
                           .OnClick(menu, &MainMenu::ClkPromo);
    menu.BtnPromo = promo;
    menu.TxtPromo = PlainLabel(FaceOf(promo), "", OverWorld(64)).Sized(80, 80).At(Anchor::TopRight, {-12, -10});
}

void BuildMainMenu(SceneObject& root) {
    root.Tag = Tags::MainMenu;
    auto& menu = root.Add<MainMenu>();
    // Before the name label, which has no key until the first selection.
    AvatarPanel& carousel = AddCarousel(root);
    // What follows stays within the safe area. Later children lie over earlier ones, so the logo
    // is at the back and the corner buttons are in front.
    const auto safe = SafePanel(root);
    AddLogo(safe, menu);
    AddAvatarLabels(safe);
    AddModeButton(safe, menu);
    AddPlayButton(safe, menu, carousel);
    AddCornerButtons(safe, menu);
}

Element<Toggle> ShieldToggle(SceneObject& parent) {
    auto& toggle = Panel(parent, "TglShield").Sized(ButtonHeight, ButtonHeight).Object().Add<Toggle>();
    SceneObject& face = Emboss(toggle, Palette::Shield, ButtonHeight / 2);
    Picture(face, Icon::Shield, 104);
    // Both marks are made at the same corner, one for each state of the toggle. On shows the cross
    // and off the tick, so a toggle that is on stands for a shield that is off.
    const auto mark = [&](Icon icon, Color color) {
        const auto disc = Plate(face, color, 30).Sized(60, 60).At(Anchor::TopRight, {-16, -16});
        Picture(disc, icon, 40);
        return disc;
    };
    toggle.OnMark = mark(Icon::Close, Palette::Leave);
    toggle.OffMark = mark(Icon::Check, Palette::Go);
    return Element(toggle);
}

/// Hangs the name of a fan-out control under it.
void NameControl(SceneObject& control, std::string key) {
    // Taken out of the column's layout, so it adds no height. It is 60 high around a point 34
    // below the control, and so covers 4 to 64 of the 76 units that the tray leaves between its
    // controls.
    Label(control, std::move(key), OverWorld(40)).Loose().Sized(220, 60).At(Anchor::Bottom, {0, -34});
}

void BuildFanoutMenu(SceneObject& root) {
    auto& menu = root.Add<FanoutMenu>();
    const auto tray = Column(SafePanel(root), 76);
    tray->FillAcross = false;
    tray->Alignment = Anchor::Bottom;
    tray.Frame().Place(Anchor::Bottom, {CornerButton.x, CornerButton.y + 170}, {ButtonHeight, 700});
    // Has to follow Place, which sets the anchors too. The tray keeps its pivot at the middle of
    // its lower edge but now measures from the left corner, so it stands centred over the fan-out
    // button: 124 across and 168 + 170 = 338 up.
    tray.Frame().AnchorMin = tray.Frame().AnchorMax = Anchor::BottomLeft;

    menu.TwnFanout = SlideIn(tray, {0, -120});
    menu.TwnFanout->InPos.StartSound(Sounds::Get(Sound::Pop), Sounds::Bank().GrpUI);
    // Fanning out is started by code. On the way back the menu is deactivated by the OutEvent, so
    // the tray can slide away first.
    menu.TwnFanout->InInit = TweenInit::Scripted;
    menu.TwnFanout->OutEvent.Add(menu, &FanoutMenu::Deactivate);
    const auto record = RoundButton(tray, "BtnRecord", Icon::Record, Palette::Leave);
    menu.BtnRecord = record.OnClick(menu, &FanoutMenu::ClkRecord);
    NameControl(record, "RecordTitle");
    const auto shield = ShieldToggle(tray);
    menu.TglShield = shield.OnChange(menu, &FanoutMenu::ClkShield);
    NameControl(shield, "FanShield");
    const auto options = RoundButton(tray, "BtnOptions", Icon::Cog, Palette::Violet);
    NameControl(options.OnClick(menu, &FanoutMenu::ClkOptions), "Options");
}

} // namespace

void RegisterTitleScreen() {
    RegisterScreen("MainMenu", BuildMainMenu);
    RegisterScreen("FanoutMenu", BuildFanoutMenu);
}
