/*
 * Builds the screens around a run: the loading cover, the intro with its skip button, the display
 * during play and the pause card. BuildGameMenu puts the parts for all modes into one screen, and
 * the fields of GameMenu, such as PnlScream and PnlVersus, give access to those that not every
 * mode needs. The helpers above it each add one part to the safe area. Sounds are tied to tweens
 * or to sources on the objects themselves.
 */
#include "BrambleFramework/tween/TweenCollection.h"
#include "BrambleFramework/util/Loading.h"
#include "content/Curves.h"
#include "content/screens/Screens.h"
#include "content/screens/art/Drawings.h"
#include "content/screens/kit/Dialog.h"
#include "content/screens/versus/VersusScreens.h"
#include "content/sounds/Sounds.h"
#include "engine/ui/CanvasGroup.h"
#include "game/challenge/ChallengeProgress.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/TutorialMove.h"
#include "game/gameplay/score/Score.h"
#include "game/menus/audio/AudioBank.h"
#include "game/menus/run/GameMenu.h"
#include "game/menus/run/IntroMenu.h"
#include "game/menus/run/PauseMenu.h"
#include "game/menus/run/PlayLoad.h"

using namespace Kit;

namespace {

void BuildPlayLoad(SceneObject& root) {
    auto& menu = root.Add<PlayLoad>();
    root.Add<RectTransform>().Stretch();
    menu.TwnLoad = root.Add<TweenCollection>();
    // The alpha decides how long the cover is seen, the scale below how long it lives. With a
    // sound of 1.2 seconds it is invisible after 0.35 and is deactivated after 1.2; with one of
    // 0.2 seconds both end at 0.35.
    menu.TwnLoad->OutAlpha.Set(1, 0).Over(0.35f, Curves::EaseIn());
    menu.TwnLoad->OutAlpha.StartSound(Sounds::Get(Sound::Play), Sounds::Bank().GrpUI);
    // Its sound would be cut off with it, so it lingers unseen.
    menu.TwnLoad->OutScale.Set(1, 1.1f).Over(std::max(0.35f, Sounds::Get(Sound::Play)->Length()));
    menu.TwnLoad->OutEvent.Add(menu, &PlayLoad::Deactivate);
    // Lets the cover catch touches, which would otherwise reach what lies beneath it.
    Backdrop(root)->RaycastTarget = true;
    Label(root, "Loading", OverWorld(80)).Sized(900, 140);
}

void BuildIntroMenu(SceneObject& root) {
    auto& menu = root.Add<IntroMenu>();
    SkipButton(SafePanel(root)).OnClick(menu, &IntroMenu::ClkSkip);
}

void AddScorePanel(SceneObject& safe) {
    const auto panel = Column(safe, 0).Named("ScorePanel");
    // The two labels are 160 and 70 high, 230 together, and so fit into the 240 of the panel.
    panel.Frame().Place(Anchor::TopLeft, {44, -24}, {400, 240});
    panel->Alignment = Anchor::TopLeft;

    const auto distance = PlainLabel(panel, "", OverWorld(136).Aligned(Anchor::Left)).Named("Score").High(160);
    // A long distance runs on to the right and does not break into a second line.
    distance->Wrap = false;
    const auto best = PlainLabel(panel, "", OverWorld(54, Palette::Coin).Aligned(Anchor::Left)).Named("Best").High(70);
    auto& score = distance.Object().Add<Score>();
    score.TxtHighScore = best;
    // Sits on the same object as the text in TxtHighScore, so the two fields are two sides of one
    // label. The variable gives the localised text a number to show from the start.
    score.LocHighScore = best.Object().Add<LocText>("HighScore");
    score.LocHighScore->TxtVars = {0};
    score.PfbScore3d = Util::LoadResourceGO("Props/Score3d");

    // The result stays in sight behind the game-over screen, and only steps back when it is no record.
    TweenCollection& tweens = Ensure<TweenCollection>(panel);
    tweens.InScale.Set(0.6f, 1).Over(0.3f, Curves::Overshoot());
    tweens.OutScale.Set(1, 0.9f).Over(0.3f, Curves::EaseInOut());
    // The pulse waits for a call from code. Started by itself, it would also play the sound for a
    // new best at the beginning of a run.
    tweens.LoopInit = TweenInit::Scripted;
    tweens.LoopScale.Set(1, 1.18f).Over(0.7f, Curves::Pulse());
    tweens.LoopScale.StartSound(Sounds::Get(Sound::NewBest), Sounds::Bank().GrpUI);
    score.TopLeftTween = tweens;
}

void AddTutorial(SceneObject& safe) {
    // The picture starts without a sprite. TutorialMove gets two pairs to choose from, the finger
    // up and down and the face breathing in and out.
    const auto hint = Picture(Spot(safe, Anchor::Bottom, {330, 500}, {560, 400}), nullptr).Named("TutorialMove");
    Sounds::AddSource(hint.Sized(320, 320), Sound::Tutorial);
    auto& tutorial = hint.Object().Add<TutorialMove>();
    tutorial.SprFinger = Drawings::Finger(false);
    tutorial.SprFingerTap = Drawings::Finger(true);
    tutorial.SprInhale = Drawings::Shouter(false);
    tutorial.SprExhale = Drawings::Shouter(true);
}

// Added whatever the mode is. The menu gets the whole panel as well as the slider in it.
void AddScreamPanel(SceneObject& safe, GameMenu& menu) {
    const auto panel = Plate(Spot(safe, Anchor::Bottom, {0, 140}, {-600, 130}, 0.8f), Palette::Ink.WithAlpha(0.8f), 64);
    panel.Named("PnlScream").Sized(860, 190);
    Picture(panel, Icon::Microphone, 110).At(Anchor::Left, {92, 0});
    Label(panel, "ScreamSens", {38, Colors::White}).Inset({180, 120, 70, 16});
    const auto slider = SliderBar(panel, "SldScream", Palette::Violet).Inset({190, 10, 70, 64});
    // The range reaches equally far from 1 in both directions when taken as a factor: a quarter at
    // one end, four times at the other. It is set before the change method is bound.
    slider->MinValue = 0.25f;
    slider->MaxValue = 4;
    menu.SldScream = slider.OnChange(menu, &GameMenu::ClkScream);
    menu.PnlScream = panel;
}

void BuildGameMenu(SceneObject& root) {
    root.Add<CanvasGroup>();
    auto& menu = root.Add<GameMenu>();
    // The back event and the pause button end in the same method, so both ways of pausing behave
    // alike.
    menu.EvtBack.Add(menu, &GameMenu::ClkPause);
    menu.AudPause = Sounds::AddSource(root, Sound::Pause);

    const auto safe = SafePanel(root);
    AddScorePanel(safe);
    const auto level = Label(safe, "ChLevel", OverWorld(76).Aligned(Anchor::Left)).Named("Level");
    // Placed by its middle: 264 - 440 / 2 = 44, the same left edge as the score panel, whose
    // corner it shares.
    level.Sized(440, 110).At(Anchor::TopLeft, {264, -80}).Object().Add<ChallengeProgress>();

    AddTutorial(safe);
    AddScreamPanel(safe, menu);
    menu.PnlPause = RoundButton(safe, "BtnPause", Icon::Pause, Palette::Plain, 140)
                        .At(Anchor::TopLeft, {108, -262})
                        .OnClick(menu, &GameMenu::ClkPause);

    // The field has to be set first, as the next line dereferences it to fill the panel.
    menu.PnlVersus = Panel(safe, "PnlVersus");
    AddOpponentScore(*menu.PnlVersus);
}

/// Time stands still under this screen, so nothing on it is animated.
void BuildPauseMenu(SceneObject& root) {
    root.Tag = Tags::PauseMenu;
    auto& menu = root.Add<PauseMenu>();
    menu.EvtBack.Add(menu, &PauseMenu::ClkUnpause);

    // Comes before the card so that it darkens the game and not the card.
    Dimmer(root);
    const auto card = Card(SafePanel(root), 800);
    Picture(card, Icon::Pause, 170, Palette::Plain);
    Label(card, "Paused", OnCard(96)).High(150);
    PillButton(card, "BtnResume", {"Resume", Icon::Play}, Palette::Go, MainButtonHeight)
        .OnClick(menu, &PauseMenu::ClkUnpause);
}

} // namespace

void RegisterRunScreens() {
    RegisterScreen("PlayLoad", BuildPlayLoad);
    RegisterScreen("IntroMenu", BuildIntroMenu);
    RegisterScreen("GameMenu", BuildGameMenu);
    RegisterScreen("PauseMenu", BuildPauseMenu);
}
