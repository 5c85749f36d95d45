/*
 * Builds what the player sees when a run ends: the knockout splash, the offer to revive, and the
 * game over screen. The builders place parts with one position for upright and one for sideways
 * screens, and give the menu components the buttons, pictures and sounds they work with. The
 * splash leaves by its own tweens, while the other two wait for a button. The game over screen
 * also shows the level reached and keeps a column free for offers.
 */
#include "content/Curves.h"
#include "content/screens/RunCorner.h"
#include "content/screens/Screens.h"
#include "content/screens/kit/Dialog.h"
#include "content/screens/kit/Sprites.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "game/challenge/ChallengeProgress.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/knockout/KnockoutMenu.h"
#include "game/gameplay/knockout/ReviveMenu.h"
#include "game/menus/audio/AudioBank.h"
#include "game/menus/run/GameOverMenu.h"

using namespace Kit;

namespace {

SpritePtr Bang() {
    return Sprites::Painted("Bang", {860, 400}, 0.7f, [](Painter& painter) {
        // The star has 14 tips at radius 1 and notches at 0.74. Scaling stretches it to an ellipse
        // with tips up to 400 across and 172 up, which leaves room within half the canvas, 430 by
        // 200, for the border added below.
        Outline spikes = StarOutline(14, 1, 0.74f);
        for (Vector2& point : spikes)
            point *= Vector2{400, 172};
        const Figure bang = Polygon(std::move(spikes));
        // Painted from back to front, each fill smaller than the last: the steps from 18 to 8 and
        // from 8 to -4 leave an ink rim 10 wide and a white one 12 wide.
        painter.Fill(bang.Grown(18), Palette::Ink)
            .Fill(bang.Grown(8), Colors::White)
            .Fill(bang.Grown(-4), {Palette::Orange, Palette::Leave, 120, -80});
    });
}

void BuildKnockoutMenu(SceneObject& root) {
    auto& menu = root.Add<KnockoutMenu>();
    const auto safe = SafePanel(root);
    menu.BtnSkip = SkipButton(safe).OnClick(menu, &KnockoutMenu::ClkSkip);

    // It leaves by itself, since in a match this screen stays while the survivor runs on.
    const auto bang = Picture(Spot(safe, Anchor::Top, {0, -400}, {0, -170}, 0.85f), Bang()).Sized(740, 344);
    // The size of 740 by 344 is 0.86 of the painted 860 by 400, so the picture keeps its
    // proportions.
    bang.Object().SetLocalRotation(Euler(0, 0, 5));
    // The insets leave 484 by 124 units in the middle, clear of the spikes. Wrapping is off, so a
    // long translation is not broken into two lines.
    Label(bang, "Knockout", OverWorld(92)).Inset(Edges::Sides(128, 110)).Object().Get<Text>()->Wrap = false;
    TweenCollection& tweens = PopIn(bang);
    tweens.InScale.Set(0.2f, 1).Over(0.35f, Curves::Elastic());
    // Starts the way out without a call from the menu, and the delays keep the word readable for
    // half a second.
    tweens.OutInit = TweenInit::OnStart;
    tweens.OutAlpha.After(0.5f);
    tweens.OutScale.After(0.5f);
}

void BuildReviveMenu(SceneObject& root) {
    root.Tag = Tags::ReviveMenu;
    root.Add<AudioSource>().Group = Sounds::Bank().GrpUI;
    auto& menu = root.Add<ReviveMenu>();
    menu.ClpShield = Sounds::Get(Sound::ShieldPay);

    const Dialog dialog(root, "ReviveTitle", Palette::Go);
    // Closing the dialog counts as a refusal, so it goes to Decline and not straight to
    // Deactivate.
    dialog.CloseBy(menu, &ReviveMenu::Decline);
    dialog.Motion.InScale.StartSound(Sounds::Get(Sound::ReviveOffer), Sounds::Bank().GrpUI);
    // Long enough for the sound of the payment.
    dialog.Motion.OutRot.Set(0, 0).Over(0.4f);
    // The turn from 0 to 0 shows nothing; it merely stretches the way out to 0.4 seconds, so that
    // this event does not end the screen and its sound too early.
    dialog.Motion.OutEvent.Add(menu, &ReviveMenu::Deactivate);

    const auto stage = Panel(dialog.Body, "Stage").High(300);
    // Added before the heart, so it lies behind it. At 440 units it is larger than the stage of
    // 300 and juts out by 70 above and below.
    Spin(Picture(stage, Sprites::Sunburst(), Palette::Coin).Sized(440, 440), 12);
    Breathe(Picture(stage, Icon::Heart, 230, Palette::Leave), 0.12f);
    Label(dialog.Body, "ReviveAsk", OnCard(50)).High(130);
    menu.BtnShield =
        PillButton(dialog.Body, "BtnShield", {"ReviveShield", Icon::Shield}, Palette::Shield, MainButtonHeight)
            .OnClick(menu, &ReviveMenu::PayShield);
    menu.BtnAd =
        PillButton(dialog.Body, "BtnAd", {"ReviveAd", Icon::Video}, Palette::Violet).OnClick(menu, &ReviveMenu::PayAd);
}

/// A round button whose icon can be changed.
std::pair<Element<Button>, Element<UiImage>> ServiceButton(SceneObject& row, std::string name, Icon icon) {
    const auto button = BlankButton(row, std::move(name), Palette::Orange, Vector2{ButtonHeight}, ButtonHeight / 2);
    return {button, Picture(FaceOf(button), icon, ButtonHeight * 0.6f)};
}

/// Below the counters.
void AddServiceButtons(SceneObject& safe, GameOverMenu& menu) {
    // The counters' icons end 130 units below the top (76 + 54). With its centre at 230, this row
    // stays clear of them as long as ButtonHeight is no more than 200.
    const auto row = Row(safe, 28).Sized(330, ButtonHeight).At(Anchor::TopRight, {-210, -230});
    SlideIn(row, {400, 0}, 0.05f);
    const auto [achievements, medal] = ServiceButton(row, "BtnAchievements", Icon::Medal);
    const auto [leaderboards, podium] = ServiceButton(row, "BtnLeaderboards", Icon::Podium);
    menu.BtnAchievements = achievements.OnClick(menu, &GameOverMenu::ClkAchievements);
    menu.BtnLeaderboards = leaderboards.OnClick(menu, &GameOverMenu::ClkLeaderboards);
    // The menu gets the icons apart from their buttons, along with a second pair of sprites, so it
    // can exchange the pictures and leave the buttons alone.
    menu.ImgAchievements = medal;
    menu.ImgLeaderboards = podium;
    menu.SprAchievementsAos = Icons::Flat(Icon::Trophy);
    menu.SprLeaderboardsAos = Icons::Flat(Icon::Crown);
}

void AddGameOverButtons(SceneObject& safe, GameOverMenu& menu) {
    const auto row = Row(safe, 44).Sized(1000, 220).At(Anchor::Bottom, {0, 168});
    SlideIn(row, {0, -200}, 0.1f);
    menu.TfmShare = RoundButton(row, "BtnShare", Icon::Share).OnClick(menu, &GameOverMenu::ClkShare);
    const auto restart = PillButton(row, "BtnRestart", {"Restart", Icon::Restart}, Palette::Go, MainButtonHeight);
    // Of the row's 1000 units, this button takes 610 and the two gaps 88, which leaves 302 for the
    // round buttons beside it.
    Breathe(restart.Sized(610, MainButtonHeight).OnClick(menu, &GameOverMenu::ClkRestart), 0.03f);
    RoundButton(row, "BtnOptions", Icon::Cog, Palette::Violet).OnClick(menu, &GameOverMenu::ClkOptions);
}

void BuildGameOverMenu(SceneObject& root) {
    root.Tag = Tags::GameOver;
    root.Add<CanvasGroup>();
    auto& menu = root.Add<GameOverMenu>();
    const auto safe = SafePanel(root);

    // Upright, the result in the corner stands above it; on its side, the screen is wide enough for both in a row.
    constexpr float HeadlineHeight = 180;
    // Negative, since it is measured down from the top edge: past the corner's depth, a gap of 24,
    // and half the headline's own height, because the position is that of its centre.
    constexpr float HeadlineY = -RunCorner::Depth - 24 - HeadlineHeight / 2;
    const auto headline =
        Label(Spot(safe, Anchor::Top, {0, HeadlineY}, {0, -170}), "GameOver", OverWorld(132)).Named("Headline");
    PopIn(headline.Sized(960, HeadlineHeight)).InScale.StartSound(Sounds::Get(Sound::GameOver), Sounds::Bank().GrpUI);
    // Below it, in the campaign: the level on which the run ended.
    const auto level =
        Panel(Spot(safe, Anchor::Top, {0, HeadlineY - 170}, {0, -330}, 0.86f), "PnlLevel").Sized(520, 150);
    // Upright, its centre is 170 below the headline's. Half of each height makes 90 + 75 = 165, so
    // 5 units separate them; a taller headline or panel needs a larger offset.
    PopIn(level, 0.1f);
    const auto number = Signboard(Panel(level, "Sign"), "ChLevel", Palette::Violet, 88).Named("TxtLevel");
    // The component sits on the number but is given the whole panel as its frame.
    number.Object().Add<ChallengeProgress>().Frame = level;

    // The offers pile up from below, or stand aside, since the ragdoll lies in the middle of the picture.
    const auto middle = Column(Spot(safe, Anchor::Bottom, {0, 320}, {660, 380}, 0.86f), 26).Named("PnlMiddle");
    middle->Alignment = Anchor::Bottom;
    // Raised by half its height of 800, the column has its lower edge exactly on the spot. With
    // the alignment at the bottom, a single offer thus stands low, and more of them reach upwards.
    menu.PnlMiddle = middle.Sized(920, 800).At(Anchor::Centre, {0, 400});
    // The column is built empty; the menu holds both it and this template.
    menu.PfbIncentive = LoadScreen("Incentive");

    AddServiceButtons(safe, menu);
    AddGameOverButtons(safe, menu);
}

} // namespace

void RegisterKnockoutScreens() {
    RegisterScreen("KnockoutMenu", BuildKnockoutMenu);
    RegisterScreen("ReviveMenu", BuildReviveMenu);
    RegisterScreen("GameOverMenu", BuildGameOverMenu);
}
