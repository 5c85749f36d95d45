/*
 * Builds what a versus match shows while it runs and when it ends: the hurry timer, the result,
 * the rival's score and the networked player with its name tag. The builders create the components
 * of the game, fill in their references to texts, tweens and sounds, and leave the changing words
 * empty. Screens are registered by name and the player as a resource template, while the score and
 * the controller are added straight to a panel or scene that the caller owns.
 */
#include "BrambleFramework/util/Loading.h"
#include "content/Curves.h"
#include "content/kit/Tints.h"
#include "content/screens/RunCorner.h"
#include "content/screens/Screens.h"
#include "content/screens/kit/Dialog.h"
#include "content/screens/kit/Sprites.h"
#include "content/screens/versus/VersusArt.h"
#include "content/screens/versus/VersusScreens.h"
#include "content/sounds/Sounds.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gameplay/Layers.h"
#include "game/modes/versus/PlayerNet.h"
#include "game/modes/versus/ScoreOpponent.h"
#include "game/modes/versus/Versus.h"
#include "game/modes/versus/VsResultMenu.h"
#include "game/modes/versus/VsTimerMenu.h"
#include "platform/multiplayer/NetworkView.h"

using namespace Kit;
using VersusArt::Own;
using VersusArt::Rival;

namespace {

/// The survivor is still running, so it takes no input and keeps clear of the course ahead.
void BuildVsTimerMenu(SceneObject& root) {
    auto& menu = root.Add<VsTimerMenu>();
    menu.AudTimeout = Sounds::AddSource(root, Sound::VersusTimeout);

    const auto banner =
        Plate(Spot(SafePanel(root), Anchor::Bottom, {50, 200}, {-470, 180}), Palette::Ink.WithAlpha(0.85f), 64);
    // The banner comes up from 300 below its resting place.
    SlideIn(banner.Sized(680, 128), {0, -300});
    Label(banner, "VsHurry", {58, Colors::White}).Inset({150, 8, 40, 8});

    const auto clock = Plate(banner, Palette::Ink, 120).Sized(240, 240).At(Anchor::Left, {10, 0});
    // Each radius is half the plate's size, so all three are circles: 240 wide with 120, 224 with
    // 112 after an inset of 8, and 196 with 98 after 14 more.
    const auto rim = Plate(clock, Colors::White, 112).Inset(Edges::All(8));
    Plate(rim, Palette::Orange, 98).Inset(Edges::All(14))->BottomShade = Hex(0xFFB8C8);
    menu.TxtTimer = PlainLabel(clock, "", OverWorld(156)).Named("TimeLeft");
    menu.TwnTimer = PulseOnDemand(clock);
    // The count's sound hangs on the pulse's own scale loop, so the ticking can't drift away from
    // the beat.
    menu.TwnTimer->LoopScale.StartSound(Sounds::Get(Sound::VersusCount), Sounds::Bank().GrpUI);
}

/// What stands behind and above the words for one kind of result.
void AddResultDress(SceneObject& parent, VsResultMenu& menu, std::string_view key, Mood mood, Color color) {
    // All three dresses are built in advance and start hidden. When the result is announced, each
    // compares it with its own key, so showing one also hides the others. The closure keeps a view
    // and not a copy, so the key's characters must outlive the menu.
    const auto dress = Panel(parent, std::string(key)).Hidden();
    menu.EvtResult.Add(dress.Object(),
                       [key](SceneObject& shown, std::string_view result) { shown.SetActive(result == key); });

    const auto top = Panel(dress, "Top").Sized(400, 400).At(Anchor::Centre, {0, 300});
    if (mood == Mood::Happy)
        Spin(Picture(top, Sprites::Sunburst(), Palette::Coin).Sized(1300, 1300), 14);
    // A draw has no winner to put in the middle, so both portraits stand side by side. Otherwise
    // only the player's own is shown.
    if (mood == Mood::Level) {
        Picture(top, VersusArt::Portrait(Own, mood)).Sized(340, 340).At(Anchor::Centre, {-175, -30});
        Picture(top, VersusArt::Portrait(Rival, mood)).Sized(340, 340).At(Anchor::Centre, {175, -30});
    } else {
        const auto self = Picture(top, VersusArt::Portrait(Own, mood));
        // A winner rocks three times as fast as a loser, 0.8 seconds against 2.4.
        self.Object().Add<TweenCollection>().LoopRot.Set(0, 6).Over(mood == Mood::Happy ? 0.8f : 2.4f, Curves::Sine());
    }
    const auto ribbon = Plate(dress, Darker(color, 0.42f), 72).Sized(860, 220).At(Anchor::Centre, {0, -12});
    Plate(ribbon, color, 72).Inset({0, 18, 0, -6})->BottomShade = Hex(0xE8E4F4);
}

void BuildVsResultMenu(SceneObject& root) {
    auto& menu = root.Add<VsResultMenu>();
    menu.AudResult = Sounds::AddSource(root, Sound::VersusWin);
    menu.ClpWin = Sounds::Get(Sound::VersusWin);
    menu.ClpLose = Sounds::Get(Sound::VersusLose);
    PopIn(root);
    // The reward waits 0.9 seconds, so that the screen's entrance isn't disturbed by it.
    AfterShowing(root, 0.9f).Add(menu, &VsResultMenu::DisplayReward);

    Dimmer(root, 0.4f);
    // Low enough to clear the knockout's banner.
    const auto stage = Spot(SafePanel(root), Anchor::Centre, {0, -200}, {0, -330}, 0.85f);
    AddResultDress(stage, menu, VsResultMenu::VsWin, Mood::Happy, Palette::Go);
    AddResultDress(stage, menu, VsResultMenu::VsDraw, Mood::Level, Palette::Violet);
    AddResultDress(stage, menu, VsResultMenu::VsLose, Mood::Sad, Palette::Leave);
    menu.LocResult = Label(stage, "", OverWorld(120)).Named("Result").Sized(780, 180);
}

void BuildPlayerNet(SceneObject& root) {
    root.Add<NetworkView>();
    SceneObject& tag = root.AddChild("NameTag", {0, 1.55f, 0});
    // The tag is laid out in interface units and shrunk to the world's: 150 by 30 becomes about
    // 1.13 by 0.23.
    tag.SetLocalScale(Vector3{0.0075f});
    tag.Add<RectTransform>().SizeDelta = {150, 30};
    auto& canvas = tag.Add<Canvas>();
    canvas.Mode = Canvas::Space::World;
    canvas.FaceCamera = true;
    tag.Add<CanvasGroup>();
    // The tag starts out hidden; PlayerNet gets a reference to it below.
    tag.SetActive(false);
    // Turned by 45 degrees, the square becomes a diamond about 23 wide. The name's plate is added
    // after it and covers the upper part, which leaves a pointer at the bottom.
    Plate(tag, Rival, 3).Sized(16, 16).At(Anchor::Bottom).Object().SetLocalRotation(Euler(0, 0, 45));
    const auto name = NameLabel(Plate(tag, Rival, 15), "", {18, Colors::White}).Inset(Edges::Sides(10, 2));
    // A long name may shrink from 18 down to 6 to fit the plate.
    name->MinSize = 6;

    auto& player = root.Add<PlayerNet>();
    player.NameTag = tag;
    player.TxtName = name;
}

} // namespace

void AddOpponentScore(SceneObject& panel) {
    const auto pill = Plate(panel, Darker(Rival, 0.1f), 52)
                          .Named("OpponentPill")
                          .Sized(250, 104)
                          .At(Anchor::TopLeft, {215, -RunCorner::OpponentCentre});
    SlideIn(pill, {-300, 0}, 0.2f);
    // The portrait's size and the pill's height on the screen both come from RunCorner, so change
    // them there and not here.
    constexpr float Portrait = 2 * RunCorner::OpponentReach;
    Picture(pill, VersusArt::Portrait(Rival, Mood::Keen)).Sized(Portrait, Portrait).At(Anchor::Left, {14, 0});
    const auto distance = PlainLabel(pill, "", OnColor(Rival, 72)).Named("OpponentScore").Inset({84, 4, 22, 4});
    // The distance stays on one line however many digits it gains.
    distance->Wrap = false;
    distance.Object().Add<ScoreOpponent>();
}

void AddVersus(SceneObject& scene) {
    SceneObject& controller = scene.AddChild("Versus");
    controller.Tag = Tags::Versus;
    // The controller's view is given a fixed id, whereas the view in BuildPlayerNet is left
    // without one.
    controller.Add<NetworkView>().SceneId = 1;
    controller.Add<Versus>().PfbScore3d = Util::LoadResourceGO("Props/Score3d");
}

void RegisterMatchScreens() {
    RegisterScreen("VsTimerMenu", BuildVsTimerMenu);
    RegisterScreen("VsResultMenu", BuildVsResultMenu);
    // The player is stored under the path that Versus names, so the two can't fall out of step.
    Resources::Register(Versus::RscPlayerNet, [] { return Template::Make("PlayerNet", BuildPlayerNet); });
}
