/*
 * Builds the two screens of the campaign: a banner that shows the level and leaves by itself, and
 * an offer to skip the level for shields. The builders create the layout, pass its texts, pictures
 * and sounds to the menu component, and connect buttons and tweens to the menu's methods.
 * RegisterCampaignScreens files both under the names by which they are loaded.
 */
#include "content/kit/Tints.h"
#include "content/screens/Screens.h"
#include "content/screens/kit/Dialog.h"
#include "content/sounds/Sounds.h"
#include "game/challenge/ChallengeMenu.h"
#include "game/challenge/ChallengeSkipMenu.h"

using namespace Kit;

namespace {

constexpr float BannerHoldTime = 1.7f;

void BuildBanner(SceneObject& root) {
    auto& menu = root.Add<ChallengeMenu>();
    // Behind the runner, where it hides nothing of what is coming.
    const auto banner = Panel(Spot(SafePanel(root), Anchor::Bottom, {0, 170}, {-640, 480}), "Banner").Sized(720, 250);

    // The inset takes 70 of the banner's 250 units of height, which leaves 180 for the sign.
    const auto sign = Panel(banner, "Sign").Inset({0, 70, 0, 0});
    menu.TxtLevel = Signboard(sign, "ChLevel", Palette::Violet, 108).Named("TxtLevel");

    const auto tag = Plate(banner, Palette::Paper, 46).Sized(520, 92).At(Anchor::Bottom, {0, 42});
    menu.TxtStatus = Label(tag, "ChStart", OnCard(58)).Inset(Edges::Sides(30, 6)).Named("TxtStatus");

    const auto badge = Picture(banner, Icons::Outlined(Icon::Crown), Palette::Coin).Named("ImgHard");
    badge.Sized(170, 170).At(Anchor::TopLeft, {6, 16}).Object().SetLocalRotation(Euler(0, 0, 20));
    menu.ImgHard = badge;

    TweenCollection& motion = PopIn(banner);
    motion.InScale.StartSound(Sounds::Get(Sound::Banner), Sounds::Bank().GrpUI);
    motion.OutInit = TweenInit::OnStart;
    motion.OutAlpha.After(BannerHoldTime);
    motion.OutScale.After(BannerHoldTime);
    // Nobody has to close the banner: the end of its out tweens deactivates the menu.
    motion.OutEvent.Add(menu, &ChallengeMenu::Deactivate);
}

/// From the runner straight to the finish flag.
void AddShortcutPicture(SceneObject& card) {
    const auto well = Plate(card, Palette::Well, 56).High(260);
    const auto station = [&](Icon icon, Color color, float x) {
        Picture(Plate(well, color, 90).Sized(180, 180).At(Anchor::Centre, {x, 0}), icon, 120);
    };
    // The plates are 180 wide, so they cover -340 to -160 and 160 to 340. The skip icon, 190 wide,
    // covers -95 to 95, which leaves 65 units on either side for its breathing.
    station(Icon::Person, Palette::Plain, -250);
    station(Icon::Flag, Palette::Go, 250);
    Breathe(Picture(well, Icon::Skip, 190, Palette::Violet), 0.12f);
}

void BuildSkipOffer(SceneObject& root) {
    root.Add<AudioSource>().Group = Sounds::Bank().GrpUI;
    auto& menu = root.Add<ChallengeSkipMenu>();
    menu.ClpShield = Sounds::Get(Sound::ShieldPay);
    menu.ClpRefuse = Sounds::Get(Sound::Refuse);

    const Dialog dialog(root, "ChSkipTitle", Palette::Violet);
    dialog.CloseBy(menu, &ChallengeSkipMenu::Deactivate);
    // It lingers, since the sound of paying ends with the screen.
    dialog.Motion.OutAlpha.After(0.4f);
    dialog.Motion.OutScale.After(0.4f);
    dialog.Motion.OutEvent.Add(menu, &ChallengeSkipMenu::Deactivate);
    // The menu holds the motion, so it can start the way out itself; Deactivate then follows from
    // the event above.
    menu.TwnCol = dialog.Motion;

    AddShortcutPicture(dialog.Body);
    Label(dialog.Body, "ChSkipBody", OnCard(54)).High(160);

    // A corner radius of half the height makes the ends of the button round.
    const auto pay = BlankButton(dialog.Body, "BtnShield", Palette::Go, {760, MainButtonHeight}, MainButtonHeight / 2);
    menu.BtnShield = pay.OnClick(menu, &ChallengeSkipMenu::PayShield);
    const auto price = Row(FaceOf(pay), 18).Inset(Edges::Sides(60, 20));
    // Takes the width that the rest leaves: of 760 units, the insets use 120, the icon 120, the
    // cost 90 and two gaps 36, so at most 394 remain for the translated text.
    Label(price, "ChSkip", OnColor(Palette::Go, 80)).Flexible().High(130);
    Picture(price, Icons::Outlined(Icon::Shield)).Sized(120, 120);
    // Built without text; the menu holds the label to write the cost into it.
    menu.TxtShieldCost = PlainLabel(price, "", OnColor(Palette::Go, 96)).Sized(90, 130);
}

} // namespace

void RegisterCampaignScreens() {
    RegisterScreen("ChallengeMenu", BuildBanner);
    RegisterScreen("ChallengeSkipMenu", BuildSkipOffer);
}
