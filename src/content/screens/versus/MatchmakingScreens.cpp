/*
 * Builds the three steps on the way to a match: choosing a stake, searching for a rival and
 * presenting the pair. Each builder adds its menu component first, then lays out the screen and
 * hands the menu the texts, buttons and tweens it drives. Buttons call back into the menus, and
 * the menus' events and finished tweens switch parts on and off. The stakes and the current ante
 * come from Versus, which also decides whether coins are shown on the last screen. AfterShowing
 * lends its delay to the result screen as well.
 */
#include "content/Curves.h"
#include "content/kit/Tints.h"
#include "content/screens/Screens.h"
#include "content/screens/kit/Dialog.h"
#include "content/screens/kit/Sprites.h"
#include "content/screens/versus/VersusArt.h"
#include "content/screens/versus/VersusScreens.h"
#include "content/sounds/Sounds.h"
#include "engine/resources/Resources.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/modes/versus/AnteMenu.h"
#include "game/modes/versus/MatchedMenu.h"
#include "game/modes/versus/MatchingMenu.h"
#include "game/modes/versus/Versus.h"
#include "platform/multiplayer/NetworkView.h"

using namespace Kit;
using VersusArt::Own;
using VersusArt::Rival;

namespace {

/// For whoever has nobody to race: it opens the other modes.
Element<Button> SoloButton(SceneObject& parent, Color color) {
    const auto button = PillButton(parent, "BtnSolo", {"VsSolo", Icon::Person}, color);
    // Callers add a second handler to the button returned here: the stake menu closes itself, and
    // the search is cancelled.
    return button.OnClick(*button, &EventManager::FireModeMenu);
}

void AddStake(SceneObject& list, AnteMenu& menu, int id) {
    // The id picks the colour, the stake and the menu's slots alike. There are three colours, so
    // Versus::Antes must not hold more than three entries.
    const Color color = std::array{Palette::Go, Palette::Orange, Palette::Violet}[id];
    const int ante = Versus::Antes[id];
    const auto button = BlankButton(list, Format("BtnAnte{0}", id), color, {800, 190}, 56);
    // The id is captured by value, since the loop that calls this has moved on by the time of a
    // click.
    menu.BtnAntes[id] = button.OnClick(menu, [id](AnteMenu& stakes) { stakes.BtnAnte(id); });

    SceneObject& face = FaceOf(button);
    Picture(face, VersusArt::Heap(id + 1)).Sized(178, 150).At(Anchor::Left, {122, 0});
    menu.TxtAntes[id] = PlainLabel(face, "", OnColor(color, 104)).Sized(230, 150).At(Anchor::Left, {335, 0});
    const auto prize = Plate(face, Darker(color, 0.3f), 40).Sized(310, 110).At(Anchor::Right, {-190, -2});
    // Both sides pay the ante, so the prize is twice as much: a stake of 50 shows 100. A stake of
    // zero gets the words for a game without a prize.
    Label(prize, ante > 0 ? "VsPrize" : "VsForFun", {46, Colors::White}).Inset(Edges::Sides(20, 6))->TxtVars = {2 *
                                                                                                                ante};
}

void BuildAnteMenu(SceneObject& root) {
    auto& menu = root.Add<AnteMenu>();
    const Dialog dialog(root, "VsAnte");
    dialog.LeaveThen(menu, &AnteMenu::Deactivate);
    // The menu is given the dialog's own tweens, so that it moves the same card as the buttons do.
    menu.TwnCol = dialog.Motion;
    dialog.Body->Spacing = 42;
    Label(dialog.Body, "VsRules", OnCard(44)).High(124);
    for (int id = 0; id < std::ssize(Versus::Antes); ++id)
        AddStake(dialog.Body, menu, id);
    Label(dialog.Body, "VsNobody", Note()).High(50);
    // Opening the other modes also plays this dialog's way out, or it would stay up.
    SoloButton(dialog.Body, Palette::Plain).OnClick(dialog.Motion, &TweenCollection::RunTweenOuts);
}

/// The player hops on the spot, and signals ripple out from the rival's empty place.
void AddSearchPicture(SceneObject& card) {
    const auto stage = Plate(card, Palette::Well, 56).High(380);
    const auto place = Panel(stage, "Place").Sized(230, 230).At(Anchor::Centre, {215, 0});
    // The delays split the 1.8 second loop into thirds, so the ripples follow each other evenly.
    // Each one has faded to nothing when it is largest, which hides the jump back to the start.
    for (const float delay : {0.f, 0.6f, 1.2f}) {
        auto& ripple = Picture(place, VersusArt::Ring(), Rival).Object().Add<TweenCollection>();
        ripple.LoopScale.Set(0.9f, 1.55f).Over(1.8f, Curves::EaseOut()).After(delay);
        ripple.LoopAlpha.Set(0.9f, 0).Over(1.8f).After(delay);
    }
    Picture(place, VersusArt::Stranger()).Object().Add<TweenCollection>().LoopRot.Set(0, 12).Over(1.8f, Curves::Sine());

    const auto self =
        Picture(stage, VersusArt::Portrait(Own, Mood::Keen)).Sized(260, 260).At(Anchor::Centre, {-225, 0});
    self.Object().Add<TweenCollection>().LoopPos.Set({0, -10}, {0, 18}).Over(0.6f, Curves::Hop());
    for (int dot = 0; dot < 3; ++dot) {
        const auto bead =
            Plate(stage, Palette::SoftInk, 12).Sized(24, 24).At(Anchor::Centre, {-58 + 38.f * float(dot), 0});
        bead.Object()
            .Add<TweenCollection>()
            .LoopScale.Set(0.6f, 1.25f)
            .Over(0.9f, Curves::LoopSine())
            .After(0.15f * float(dot));
    }
}

/// While the search cannot be given up yet, a button keeps its colour under a pale veil that runs off it towards the
/// right, and is gone as the button comes to life.
void AddLockout(const Element<Button>& button, MatchingMenu& menu) {
    // Greying is turned off together with the input, as the veil is what shows that the button is
    // locked.
    button->Interactable = button->GreyWhenOff = false;
    // The height is read right here, so the button must have its final size before it is passed
    // in.
    const float radius = button.Frame().SizeDelta.y / 2;
    const auto veil = Plate(FaceOf(button), Colors::White.WithAlpha(0.6f), radius - 4).Loose().Inset({2, 0, 2, 8});
    // With the pivot on the right edge, shrinking the width to zero pulls the veil's left side
    // across the button.
    veil.Frame().Pivot = {1, 0.5f};
    // Over the colour and under the caption.
    veil.Object().SetSiblingIndex(1);
    // The veil takes exactly the menu's cancel delay. A different time here would uncover the
    // button too early or too late.
    veil.Object().Add<TweenCollection>().InScale.Set({1, 1, 1}, {0, 1, 1}).Over(MatchingMenu::CancelDelay);
    menu.EvtCancellable.Add(veil.Object(), [](SceneObject& spent) { spent.SetActive(false); });
    menu.EvtCancellable.Add(*button, [](Button& ready) { ready.Interactable = true; });
}

void BuildMatchingMenu(SceneObject& root) {
    root.Tag = Tags::MatchingMenu;
    auto& menu = root.Add<MatchingMenu>();
    const Dialog dialog(root, "VsSearching", Rival);
    // The screen is only switched off once its way out has been played.
    dialog.Motion.OutEvent.Add(dialog.Motion, &TweenCollection::Deactivate);
    menu.TwnCol = dialog.Motion;
    menu.EvtBack.Add(menu, &MatchingMenu::ClkBack);
    Sounds::AddNode(root, Sound::VersusSearchLoop);

    AddSearchPicture(dialog.Body);
    Label(dialog.Body, "VsWaiting", OnCard(54)).High(70);
    Label(dialog.Body, "VsWaitingHint", Note()).High(150);
    // Racing alone gives up the search too, so this button cancels like the one below and has to
    // be locked for just as long.
    AddLockout(SoloButton(dialog.Body, Palette::Go).OnClick(menu, &MatchingMenu::ClkCancel), menu);
    const auto cancel = PillButton(dialog.Body, "BtnCancel", {"Cancel", Icon::Close}, Palette::Leave);
    menu.BtnCancel = cancel.OnClick(menu, &MatchingMenu::ClkCancel);
    AddLockout(cancel, menu);
}

/// The two sides' colours meet on a slant, and hide the title.
void AddSplitBackdrop(SceneObject& root) {
    constexpr float Reach = 4000;
    Dimmer(root, 0.8f);
    // The panel has no size and serves as the pivot: the halves, the rays and the seam all lean
    // with it by 7 degrees.
    const auto split = Panel(root, "Split").Sized(0, 0).At(Anchor::Centre, {0, 220});
    split.Object().SetLocalRotation(Euler(0, 0, -7));
    // Each half is 4000 wide and centred 2000 from the middle, so their inner edges meet at zero.
    // They slide in from 500 further out.
    for (const auto& [color, side] : {std::pair{Own, -1.f}, std::pair{Rival, 1.f}})
        SlideIn(Plate(split, Darker(color, 0.12f), 8).Sized(Reach, Reach).At(Anchor::Centre, {side * Reach / 2, 0}),
                {side * 500, 0});
    Spin(Picture(split, Sprites::Sunburst(), Colors::White.WithAlpha(0.3f)).Sized(2000, 2000), 24);
    // The white stripe is added last, so it covers the seam and the rays.
    Plate(split, Colors::White, 8).Sized(16, Reach);
}

/// Returns the texts of the name and of the stake. `side` is -1 for the left and 1 for the right.
std::pair<Ref<Text>, Ref<Text>> AddContender(SceneObject& parent, Color color, float side) {
    const auto contender = Panel(parent, "Contender").Sized(440, 600).At(Anchor::Centre, {side * 292, 130});
    SlideIn(contender, {side * 600, 0}, 0.05f);
    Picture(contender, VersusArt::Portrait(color, Mood::Keen)).Sized(340, 340).At(Anchor::Top, {0, -190});
    const auto name = NameLabel(contender, "", OverWorld(52)).Sized(420, 90).At(Anchor::Top, {0, -415});
    const auto purse = Plate(contender, Palette::Ink.WithAlpha(0.7f), 46).Sized(260, 92).At(Anchor::Top, {16, -530});
    Picture(purse, Icons::Outlined(Icon::Coin)).Sized(124, 124).At(Anchor::Left, {16, 0});
    // The order matters: BuildMatchedMenu unpacks the pair as name first and stake second.
    return {name, PlainLabel(purse, "", {60, Colors::White}).Inset({76, 4, 24, 4})};
}

/// Coins fly from both purses into the pot while the numbers run.
void AddCoinStreams(SceneObject& parent, float start) {
    constexpr int Coins = 8;
    constexpr float Flight = 0.35f;
    for (int coin = 0; coin < 2 * Coins; ++coin) {
        const float side = coin % 2 == 0 ? -1 : 1;
        // Even coins leave from the left and odd ones from the right, by turns. The sixteen starts
        // are spread over the counting time less half a flight, so the last coin lands at about
        // the moment the numbers stop.
        const float delay = start + float(coin) / (2 * Coins) * (MatchedMenu::AnimAnteTime - Flight / 2);
        const auto picture = Picture(parent, Icons::Outlined(Icon::Coin)).Sized(84, 84).At(Anchor::Centre, {0, -300});
        auto& flight = picture.Object().Add<TweenCollection>();
        flight.InPos.Set({side * 290, 120}, {side * 40, -10}).Over(Flight, Curves::EaseIn()).After(delay);
        flight.InScale.Set(0, 1).Over(Flight, Curves::Hop()).After(delay);
    }
}

void BuildMatchedMenu(SceneObject& root) {
    constexpr float Entrance = 0.7f;
    // This screen is registered as a plain template and not through RegisterScreen, so it sets up
    // its own full-size frame.
    root.Add<RectTransform>().Stretch();
    root.Add<NetworkView>();
    auto& menu = root.Add<MatchedMenu>();
    menu.ClpCoin = Sounds::Takes(Sound::CoinCollect);
    // It does not fade in, or the title would flash up between the search and this.
    auto& tweens = root.Add<TweenCollection>();
    tweens.OutAlpha.Set(1, 0).Over(0.15f);
    tweens.OutEvent.Add(tweens, &TweenCollection::Deactivate);
    Sounds::AddNode(root, Sound::VersusFound);
    // The numbers begin to run 0.7 seconds in, and the coins below set off half a second after
    // that.
    AfterShowing(root, Entrance).Add(menu, &MatchedMenu::AnimateAnte);

    AddSplitBackdrop(root);
    const auto safe = SafePanel(root);
    PopIn(Label(safe, "VsFound", OverWorld(96)).Sized(980, 140).At(Anchor::Centre, {0, 530}));
    std::tie(menu.TxtNameP1, menu.TxtAnteP1) = AddContender(safe, Own, -1);
    std::tie(menu.TxtNameP2, menu.TxtAnteP2) = AddContender(safe, Rival, 1);
    const auto versus =
        Label(safe, "VsBadge", OverWorld(132, Palette::Coin)).Sized(250, 220).At(Anchor::Centre, {0, 230});
    FadeIn(versus).InScale.Set(3, 1).Over(0.45f, Curves::Bounce());

    // The ante is read while the screen is being built, so it has to be set before then. At zero
    // no coins fly and the pot is painted empty.
    if (Versus::CurrAnte > 0)
        AddCoinStreams(safe, Entrance + 0.5f);
    const auto pot = Picture(safe, VersusArt::Pot(Versus::CurrAnte > 0)).Sized(440, 400).At(Anchor::Centre, {0, -400});
    // The pot is added after the coins, so they pass behind it as they arrive.
    PopIn(pot, 0.25f);
    menu.TxtPot = PlainLabel(pot, "", OverWorld(110, Palette::Coin)).Named("Pot").Inset({60, 60, 60, 190});
}

} // namespace

CallbackList<>& AfterShowing(SceneObject& screen, float seconds) {
    // A tween serves as the clock. It fades an empty panel from 1 to 1, which changes nothing to
    // see but takes the given time, and its out event marks the end. It starts by itself, without
    // a call from the screen.
    auto& clock = Panel(screen, "Delay").Object().Add<TweenCollection>();
    clock.OutInit = TweenInit::OnStart;
    clock.OutAlpha.Set(1, 1).Over(seconds);
    // The list belongs to the panel inside the screen, so add to it while building and don't keep
    // the reference beyond the screen's life.
    return clock.OutEvent;
}

void RegisterMatchmakingScreens() {
    RegisterScreen("AnteMenu", BuildAnteMenu);
    RegisterScreen("MatchingMenu", BuildMatchingMenu);
    Resources::Register(Versus::RscMatchedMenu, [] { return Template::Make("MatchedMenu", BuildMatchedMenu); });
}
