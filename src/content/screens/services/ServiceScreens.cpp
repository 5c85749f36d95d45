/*
 * Builds the service screens in code and registers them by name. Each builder adds the game's menu
 * component to the root, lays out the elements and stores those the menu drives in its fields.
 * Tweens marked as scripted wait for the menu to run them, and OutEvent ties the end of a leaving
 * motion to a Deactivate call. The canvas and the sign-in button are helpers for other screens.
 */
#include "content/screens/services/ServiceScreens.h"

#include "BrambleFramework/localisation/LocMirror.h"
#include "content/Curves.h"
#include "content/kit/Painter.h"
#include "content/screens/Interface.h"
#include "content/screens/Screens.h"
#include "content/screens/kit/Dialog.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/services/feedback/FeedbackMenu.h"
#include "game/services/sharing/ShareMenu.h"
#include "game/services/social/CloudSave.h"
#include "game/services/social/CompeteMenu.h"
#include "game/services/social/SignInOut.h"

using namespace Kit;

namespace {

TexturePtr MakeSaveIcon() {
    Painter cover(128, 128, 1);
    // The slab is larger than the 128-unit cover, so the sky reaches every edge and corner.
    cover.Fill(Slab(140, 140, 0), {Hex(0x3FA9F5), Hex(0xCFF1FF), 64, -64});
    cover.Fill(Icons::Shape(Icon::Cloud).Scaled(1.2f), Colors::White);
    cover.Fill(Icons::Shape(Icon::Star).Scaled(0.45f).At(0, -4), Palette::Coin);
    return Texture::Make(cover.Finish());
}

void BuildCloudSave(SceneObject& root) {
    constexpr float SecondsShown = 2;
    // The position is that of the centre: half of 450 by 96 taken off leaves the toast 27 from the
    // left and 28 from the top of the safe panel.
    const auto toast = Panel(SafePanel(root), "Toast").Sized(450, 96).At(Anchor::TopLeft, {252, -76});
    DropShadow(toast, 8, 0.25f);
    Plate(toast, Palette::Paper, 48);
    const auto cloud = Picture(toast, Icon::Cloud, 84, Palette::Go).At(Anchor::Left, {66, 2});
    Picture(cloud, Icon::Check, 36).At(Anchor::Centre, {0, -4});
    Label(toast, "CloudSaved", OnCard(38)).Inset({116, 6, 24, 6});

    // The toast's lower edge lies 124 below the top of the panel, so an offset of 160 starts it
    // wholly above.
    TweenCollection& motion = SlideIn(toast, {0, 160});
    // Nothing else sends the toast away: its Out set starts by itself along with the In set, and
    // the delays below hold it back. The 2 seconds therefore include the 0.3 of the arrival.
    motion.OutInit = TweenInit::OnStart;
    motion.OutPos.After(SecondsShown);
    // The fade needs the same delay as the move, or the toast would be gone from sight before it
    // leaves.
    motion.OutAlpha.After(SecondsShown);
    motion.OutEvent.Add(root.Add<CloudSave>(), &CloudSave::Deactivate);
}

void BuildCompeteMenu(SceneObject& root) {
    auto& menu = root.Add<CompeteMenu>();
    const auto card = Card(Spot(SafePanel(root), Anchor::Bottom, {0, 630}, {660, 640}, 0.86f));
    card->Spacing = 20;
    // The tween goes on the spot that holds the card, not on the card itself.
    PopIn(*card.Object().Parent());

    const auto heading = Row(card, 20).High(84);
    Picture(heading, Icon::Podium, 84, Palette::Orange);
    Label(heading, "Competitors", OnCard(58)).High(84);
    const auto well = Plate(card, Palette::Well, 44).High(400);
    const auto rows =
        Label(well, "NoRank", OnCard(52).Aligned(Anchor::Left)).Named("TxtCompetitors").Inset(Edges::Sides(56, 24));
    rows->UseRightToLeft = false; // The ranks line up on the left in every language.
    menu.LocCompetitors = rows;
    // The LocText and the Text sit on the same object, so the menu can set the rows through
    // either.
    menu.TxtCompetitors = rows.Object().Get<Text>();
    menu.TxtCompetitors->LineSpacing = 1.15f;
    menu.TxtCompetitors->MinSize = 40; // The rows shrink no further for a long name, which is cut short instead.
}

void AddReplay(ShareMenu& menu, SceneObject& body) {
    constexpr float Side = 808;
    const auto frame = Plate(body, Palette::Ink, 48).High(Side);
    Picture(frame, Icon::Video, 200, Palette::SoftInk);
    // Added after the icon and before the badge, so the replay is drawn over the one and under the
    // other.
    menu.CapPreview = Panel(frame, "CapPreview").Inset(Edges::All(20)).Object().Add<RawImage>();

    const auto badge = Plate(frame, Palette::Ink, 36).Sized(460, 72).At(Anchor::Bottom, {0, 76});
    Picture(badge, Icon::Globe, 48).At(Anchor::Left, {44, 0});
    Label(badge, "ShareHosted", {34, Colors::White}).Inset({80, 4, 24, 4});
    menu.TwnGiphy = PopIn(badge);
    // The badge stays away until the menu runs its In set.
    menu.TwnGiphy->InInit = TweenInit::Scripted;
}

void BuildShareMenu(SceneObject& root) {
    auto& menu = root.Add<ShareMenu>();
    const Dialog dialog(root, "ShareTitle", Palette::Violet);
    dialog.CloseBy(menu, &ShareMenu::ClkClose);
    dialog.Motion.OutEvent.Add(menu, &ShareMenu::Deactivate);
    menu.TweenCol = dialog.Motion;
    AddReplay(menu, dialog.Body);

    menu.SldRender = ProgressBar(dialog.Body, "SldRender", Palette::Violet, 40);
    // The upload bar is a child of the render bar, on a plate 4 units larger on each side. When it
    // fades in it covers the render bar, so the two take up the space of one.
    const auto upload = Plate(menu.SldRender->Owner(), Palette::Paper, 8).Named("Upload").Inset(Edges::All(-4));
    menu.SldUpload = ProgressBar(upload, "SldUpload", Palette::Shield, 40);
    menu.TwnUpload = FadeIn(upload);
    menu.TwnUpload->InInit = TweenInit::Scripted;

    const bool native = ShareMenu::CanNativeShare();
    // With native sharing, the waiting text and the button take turns in the same place. Otherwise
    // both show at once, and the foot is 70 higher to hold the text above the button.
    const auto foot = Panel(dialog.Body, "Foot").High(MainButtonHeight + (native ? 0 : 70));
    const auto wait = Label(foot, "ShareWait", Note(native ? 52 : 40)).Named("TxtWait");
    menu.TxtWait = wait.Object().Get<Text>();
    // The holder carries the pop-in, and the button fills it, so the motion stays apart from the
    // button's own object.
    const auto share = Panel(foot, "Share").Sized(808, MainButtonHeight).At(Anchor::Bottom, {0, MainButtonHeight / 2});
    menu.BtnShare = PillButton(share, "BtnShare", {"Share", Icon::Share}, Palette::Go, MainButtonHeight)
                        .Inset({})
                        .OnClick(menu, &ShareMenu::ClkShare);
    // The button cannot be pressed until the menu enables it, even where it is in view from the
    // start.
    menu.BtnShare->Interactable = false;
    menu.TwnShare = PopIn(share);
    // Where the GIF has to be uploaded, nothing brings the button in: it stands under the waiting text from the start.
    if (native)
        menu.TwnShare->InInit = TweenInit::Scripted;
    else
        wait.Inset({0, MainButtonHeight + 16, 0, -16});
}

TweenCollection& ShakeOnDemand(SceneObject& field) {
    auto& tweens = field.Add<TweenCollection>();
    tweens.LoopInit = TweenInit::Scripted;
    // One shake for each time the menu runs the Loop set, instead of one without end.
    tweens.LoopLimit = 1;
    tweens.LoopPos.Set({0, 0}, {36, 0}).Over(0.5f, Curves::Wobble());
    return tweens;
}

void BuildFeedbackMenu(SceneObject& root) {
    auto& menu = root.Add<FeedbackMenu>();
    const Dialog dialog(root, "FbkTitle", Palette::Orange);
    dialog.CloseBy(menu, &FeedbackMenu::Deactivate);
    // The close button calls the menu's Deactivate, and the end of the motion that of the
    // collection. In the share menu, by contrast, the end of the motion calls the menu itself.
    dialog.Motion.OutEvent.Add(dialog.Motion, &TweenCollection::Deactivate);

    const auto intro = Row(dialog.Body, 32).High(130);
    intro.Object().Add<LocMirror>();
    Picture(intro, Icon::Bug, 116, Palette::Orange);
    Label(intro, "FbkIntro", OnCard(44).Aligned(Anchor::Left)).High(130).Flexible();

    menu.IptSumm = TextField(dialog.Body, "IptSumm", "FbkSummary");
    menu.IptSumm->CharacterLimit = 120;
    // The shake is added to the field's own object, so each field can be shaken without the other.
    menu.TwnSumm = ShakeOnDemand(menu.IptSumm->Owner());
    menu.IptDesc = TextField(dialog.Body, "IptDesc", "FbkDesc", 6);
    menu.IptDesc->CharacterLimit = 4000;
    menu.TwnDesc = ShakeOnDemand(menu.IptDesc->Owner());
    // Sending goes through the menu's Activate, the counterpart of the Deactivate that closes it.
    PillButton(dialog.Body, "BtnSend", {"FbkSend", Icon::Check}, Palette::Go, MainButtonHeight)
        .OnClick(menu, &FeedbackMenu::Activate);
}

} // namespace

// Returns the panel inside the canvas, not the canvas, so callers build their dialogs under the
// cover.
SceneObject& AddServiceCanvas(SceneObject& root) {
    return Panel(AddCanvas(root, "Canvas", 100), "Cover");
}

void AddSignInButton(SceneObject& parent) {
    const auto button = PillButton(parent, "BtnSign", {SignInOut::KeySignIn, {}}, Palette::Violet);
    auto& sign = button.Object().Add<SignInOut>();
    button.OnClick(sign, &SignInOut::ClkSign);
    sign.BtnSign = button;
    // The button has already made its label, so it is looked up here for SignInOut to change
    // later.
    sign.LocSign = button.Object().GetInChildren<LocText>();
    sign.ImgSign = Picture(*sign.LocSign->Owner().Parent(), Icon::Person, 84);
    // The picture is added after the label, and moving it to index 0 puts it in front of the label
    // among their parent's children.
    sign.ImgSign->Owner().SetSiblingIndex(0);
    sign.SprAos = Icons::Flat(Icon::Cloud);
}

// Passes on the builders under the names by which the screens are found, so it has to run before
// one of them is asked for. The lists and the video card register themselves through functions of
// their own, and a new one needs its call here.
void RegisterServiceScreens() {
    Resources::Register("Textures/SaveIcon", MakeSaveIcon);
    RegisterScreen("CloudSave", BuildCloudSave);
    RegisterScreen("CompeteMenu", BuildCompeteMenu);
    RegisterScreen("FeedbackMenu", BuildFeedbackMenu);
    RegisterScreen("ShareMenu", BuildShareMenu);
    RegisterAchievementList();
    RegisterLeaderboardList();
    RegisterVideoCard();
}
