/*
 * Builds the general dialogs: a message, a wait notice, the question before quitting, and the
 * details of an avatar. The builders lay out a card, hand the menu component the parts that it
 * fills in, and tie the buttons either to the menu or to the dialog's out tweens. Besides the
 * screens, registration files a wordless store badge under a name for each store and language.
 */
#include "BrambleFramework/localisation/Language.h"
#include "content/screens/Screens.h"
#include "content/screens/kit/Dialog.h"
#include "content/screens/kit/Sprites.h"
#include "content/sounds/Sounds.h"
#include "engine/resources/Resources.h"
#include "engine/ui/controls/Scrollbar.h"
#include "game/gameplay/Layers.h"
#include "game/menus/audio/AudioBank.h"
#include "game/menus/dialogs/ModalMsgMenu.h"
#include "game/menus/dialogs/QuitMenu.h"
#include "game/menus/dialogs/WaitMenu.h"
#include "game/rewards/avatars/AvatarInfoMenu.h"

using namespace Kit;

namespace {

void BuildModalMsgMenu(SceneObject& root) {
    auto& menu = root.Add<ModalMsgMenu>();
    const Dialog dialog(root, "");
    dialog.LeaveThen(menu, &ModalMsgMenu::Deactivate);
    dialog.Motion.InScale.StartSound(Sounds::Get(Sound::Alert), Sounds::Bank().GrpUI);

    // Localised texts keep to their reading side, so each stands in a box that hugs it and is centred.
    const auto heading = Row(*dialog.Title.Hidden().Object().Parent()).Inset(Edges::Sides(36, 0));
    // The dialog's own title is hidden, and this label stands in a row within the same parent, so
    // the message's heading takes its place.
    menu.TxtTitle = PlainLabel(heading, "", OnColor(Palette::Plain, 72)).Named("Title").High(110);

    const auto list = ScrollList(dialog.Body, 260);
    SceneObject& content = list->Content->Owner();
    content.Get<ColumnLayout>()->FillAcross = false;
    content.Get<ColumnLayout>()->Padding = {};
    // As high as the list itself, so a short message has the whole view to stand in, while a
    // longer one grows past 260 units and can be scrolled.
    Ensure<LayoutElement>(content).MinHeight = 260;
    menu.TxtBody = PlainLabel(content, "", OnCard(54)).Named("Body");
    menu.ScbBody = list->Bar;

    // The button starts the way out and does not call the menu; the menu's Deactivate was given to
    // the dialog through LeaveThen.
    PillButton(dialog.Body, "BtnOk", {"Ok", Icon::Check}, Palette::Go)
        .OnClick(dialog.Motion, &TweenCollection::RunTweenOuts);
}

void BuildWaitMenu(SceneObject& root) {
    root.Tag = Tags::WaitMenu;
    auto& menu = root.Add<WaitMenu>();
    PopIn(root);
    Dimmer(root);
    // The card gets a spinner and a text but no button, so the player has nothing on it to dismiss
    // it with.
    const auto card = Card(SafePanel(root), 760);
    Spinner(card, 170);
    menu.LocMsg = Label(card, "Wait", OnCard(56)).High(140);
}

void BuildQuitMenu(SceneObject& root) {
    auto& menu = root.Add<QuitMenu>();
    const Dialog dialog(root, "QuitTitle", Palette::Violet);
    dialog.LeaveThen(menu, &QuitMenu::Deactivate);
    Label(dialog.Body, "QuitAsk", OnCard(54)).High(170);
    // Staying plays the way out of the dialog, whereas the button below calls the menu directly,
    // with no tweens in between.
    PillButton(dialog.Body, "BtnStay", {"QuitStay", Icon::Play}, Palette::Go, MainButtonHeight)
        .OnClick(dialog.Motion, &TweenCollection::RunTweenOuts);
    PillButton(dialog.Body, "BtnQuit", {"Quit", Icon::Power}, Palette::Leave).OnClick(menu, &QuitMenu::Activate);
}

/// The badges have no words, so one serves every language; the button's caption says the rest.
SpritePtr Badge(std::string_view name, Figure symbol) {
    // The painting function takes the figure over by move, so it does not depend on this
    // function's argument once the call has returned.
    return Sprites::Painted(name, {108, 108}, 1.6f,
                            [symbol = std::move(symbol)](Painter& painter) { painter.Fill(symbol, Colors::White); });
}

SpritePtr StoreBadge() {
    const Figure arrow = Stroke({{0, 6}, {0, -24}}, 9) | Stroke({{-13, -12}, {0, -25}, {13, -12}}, 9);
    // The minus cuts the arrow out of the slab, so the button's colour shows through it. The slab
    // is 62 high around y = -10 and so ends at 21; the arc is set at 20, just inside that edge,
    // and joins it without a gap.
    return Badge("StoreBadge", (Slab(76, 62, 12).At(0, -10) - arrow) | Arc(19, 0, 180, 8).At(0, 20));
}

void BuildAvatarInfoMenu(SceneObject& root) {
    auto& menu = root.Add<AvatarInfoMenu>();
    const Dialog dialog(root, "AvatarInfo", Palette::Violet);
    dialog.LeaveThen(menu, &AvatarInfoMenu::Deactivate);
    menu.ImgInfo = Picture(dialog.Body, nullptr).High(440);
    menu.TxtInfo = PlainLabel(dialog.Body, "", OnCard(50)).High(260);

    const auto link = BlankButton(dialog.Body, "BtnLink", Palette::Plain, {800, ButtonHeight}, ButtonHeight / 2);
    const auto content = Row(FaceOf(link.OnClick(menu, &AvatarInfoMenu::ClkLink)), 18).Inset(Edges::Sides(42, 0));
    menu.PnlLink = link;
    menu.ImgAppStore = Picture(content, nullptr).Sized(92, 92);
    Label(content, "AvatarLink", OnColor(Palette::Plain, 56)).High(120);
    // One sprite serves as the default for both stores.
    menu.SprDefaultAos = menu.SprDefaultIos = StoreBadge();
    menu.SprDefaultWeb = Icons::Flat(Icon::Globe);
}

} // namespace

void RegisterDialogScreens() {
    RegisterScreen("ModalMsgMenu", BuildModalMsgMenu);
    RegisterScreen("WaitMenu", BuildWaitMenu);
    RegisterScreen("QuitMenu", BuildQuitMenu);
    RegisterScreen("AvatarInfoMenu", BuildAvatarInfoMenu);
    // The name is the store's prefix followed directly by the language. StoreBadge is passed as a
    // function and not called here, and all these names lead to the same picture.
    for (const Language language : EnumValues<Language>())
        for (const char* store : {"AppStoreAos-", "AppStoreIos-"})
            Resources::Register(Format("{0}{1}", store, language), StoreBadge);
}
