/*
 * Provides the canvases on which the game's menus appear. AddInterface makes the main canvas,
 * fills its menu host with screen templates and lays a gradient at the foot, then makes a second
 * canvas for the coin and shield counters. AddCanvas is shared with other scenes, so a change to
 * its scaling affects them too.
 */
#include "content/screens/Interface.h"

#include "content/screens/Screens.h"
#include "content/screens/kit/Dialog.h"
#include "content/sounds/Sounds.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/currency/Shields.h"
#include "game/gameplay/Layers.h"
#include "game/menus/MainCanvas.h"
#include "game/menus/cameras/MainGradient.h"

using namespace Kit;

namespace {

// Screens are found by text, so a name here must match the one given to RegisterScreen, and the
// compiler cannot check it. Field and screen are not always called the same: PfbLoading takes
// "PlayLoad", and PfbCompete takes "CompeteMenu".
void SetTemplates(MainCanvas& host) {
    host.PfbAvatarInfoMenu = LoadScreen("AvatarInfoMenu");
    host.PfbCreditsMenu = LoadScreen("CreditsMenu");
    host.PfbFanoutMenu = LoadScreen("FanoutMenu");
    host.PfbGameMenu = LoadScreen("GameMenu");
    host.PfbGameOverMenu = LoadScreen("GameOverMenu");
    host.PfbIntroMenu = LoadScreen("IntroMenu");
    host.PfbKnockoutMenu = LoadScreen("KnockoutMenu");
    host.PfbLanguageMenu = LoadScreen("LanguageMenu");
    host.PfbLoading = LoadScreen("PlayLoad");
    host.PfbMainMenu = LoadScreen("MainMenu");
    host.PfbModalMsgMenu = LoadScreen("ModalMsgMenu");
    host.PfbModeMenu = LoadScreen("ModeMenu");
    host.PfbOptionsMenu = LoadScreen("OptionsMenu");
    host.PfbPauseMenu = LoadScreen("PauseMenu");
    host.PfbQuitMenu = LoadScreen("QuitMenu");
    host.PfbRecordMenu = LoadScreen("RecordMenu");
    host.PfbReviveMenu = LoadScreen("ReviveMenu");
    host.PfbStatsMenu = LoadScreen("StatsMenu");
    host.PfbWaitMenu = LoadScreen("WaitMenu");

    host.PfbChallengeMenu = LoadScreen("ChallengeMenu");
    host.PfbChallengeSkipMenu = LoadScreen("ChallengeSkipMenu");

    host.PfbCoinShower = LoadScreen("CoinShower");
    host.PfbShieldShower = LoadScreen("ShieldShower");
    host.PfbPrizeMenu = LoadScreen("PrizeMenu");
    host.PfbPromoMenu = LoadScreen("PromoMenu");
    host.PfbQuestMenu = LoadScreen("QuestMenu");

    host.PfbAnteMenu = LoadScreen("AnteMenu");
    host.PfbMatchingMenu = LoadScreen("MatchingMenu");
    host.PfbVsResultMenu = LoadScreen("VsResultMenu");
    host.PfbVsTimerMenu = LoadScreen("VsTimerMenu");

    host.PfbCloudSave = LoadScreen("CloudSave");
    host.PfbCompete = LoadScreen("CompeteMenu");
    host.PfbFeedbackMenu = LoadScreen("FeedbackMenu");
    host.PfbShareMenu = LoadScreen("ShareMenu");

    host.Pfb3dTouchMenu = LoadScreen("Debug3dTouchMenu");
}

/// Deepens the foot of the title screen, so that its names and buttons stand out from the world.
void AddGradient(SceneObject& canvas) {
    SceneObject& gradient = Panel(canvas, "MainGradient");
    // Full width and the lowest 36 percent of the height: about 691 of 1920 units when upright.
    gradient.Get<RectTransform>()->Stretch(Anchor::BottomLeft, {1, 0.36f});
    auto& image = gradient.Add<UiImage>();
    image.Tint = Hex(0x2B2D8C, 0.5f);
    // White without alpha at the top lets the half-opaque tint run out upwards, so the gradient
    // has no visible upper edge.
    image.TopShade = Colors::White.WithAlpha(0);
    // Without this the image could catch taps meant for what lies beneath it.
    image.RaycastTarget = false;
    FadeIn(gradient, 0.4f);
    gradient.Add<MainGradient>();
}

/// Returns the counter's text and the tweens of its pulse.
std::pair<SceneObject&, TweenCollection&> Counter(SceneObject& parent, const char* tag, Icon icon, float x) {
    const auto pill = Plate(parent, Palette::Ink.WithAlpha(0.8f), 38).Named(tag);
    // Positions are those of centres. The two pills are 220 wide and 274 apart, which leaves a gap
    // of 54; the right one's icon reaches 40 units into it, so 14 stay free.
    pill.Sized(220, 76).At(Anchor::TopRight, {x, -76});
    // The tag sits on the icon and not on the pill, so a search by tag yields the place of the
    // icon.
    Picture(pill, Icons::Outlined(icon)).Named("Icon").Sized(108, 108).At(Anchor::Left, {14, 0}).Object().Tag = tag;
    // The left inset of 66 clears the icon, which ends about 68 units into the pill (14 + 108 /
    // 2). Without wrapping, a long amount stays on one line.
    const auto amount = PlainLabel(pill, "0", {50, Colors::White}).Inset({66, 4, 22, 4});
    amount->Wrap = false;
    // Both halves of the pair are references to what the scene holds, so callers add components to
    // the real text object.
    return {amount.Object(), PulseOnDemand(pill)};
}

void AddCounters(SceneObject& canvas) {
    const auto safe = SafePanel(Panel(canvas, "Counters"));
    const auto [coins, coinPulse] = Counter(safe, Tags::CoinCounter, Icon::Coin, -142);
    coins.Add<Coins>().TwnCoinsLink = coinPulse;

    const auto [shields, shieldPulse] = Counter(safe, Tags::ShieldCounter, Icon::Shield, -416);
    // The sound source goes on the same object as the Shields component, the one with the text.
    Sounds::AddSource(shields, Sound::ShieldEquip);
    shields.Add<Shields>().TwnShieldsLink = shieldPulse;
}

} // namespace

SceneObject& AddCanvas(SceneObject& scene, std::string name, int sortOrder) {
    SceneObject& canvas = scene.AddChild(std::move(name));
    canvas.Add<Canvas>().SortOrder = sortOrder;
    canvas.Add<CanvasScaler>().LandscapeHeight = 1280;
    return canvas;
}

void AddInterface(SceneObject& scene) {
    SceneObject& canvas = AddCanvas(scene, "MainCanvas");
    canvas.Tag = Tags::MainCanvas;
    SetTemplates(canvas.Add<MainCanvas>());
    AddGradient(canvas);
    // Sort order 1 puts the counters above the main canvas, which has the default of 0. The main
    // scene finds both canvases by these names, so renaming one here means renaming it there.
    AddCounters(AddCanvas(scene, "CounterCanvas", 1));
}
