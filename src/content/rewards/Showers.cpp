/*
 * Builds the coin shower, the shield shower and the floating text of a mega coin. Both showers go
 * through `BuildShower`, which makes templates for the flying icon and the amount and sets up the
 * closing fade; the two callers then add their own counter, sounds and settings. Tweens carry the
 * timing, and the closing ones call `Deactivate` at their end, so a finished effect switches
 * itself off.
 */
#include "content/Curves.h"
#include "content/kit/Tints.h"
#include "content/rewards/Rewards.h"
#include "content/screens/Screens.h"
#include "content/screens/kit/Dialog.h"
#include "content/screens/kit/Sprites.h"
#include "content/sounds/Sounds.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/Layers.h"
#include "game/rewards/shower/CurrencyIcon.h"
#include "game/rewards/shower/CurrencyShower.h"
#include "game/rewards/shower/MegaCoinText.h"

using namespace Kit;

namespace {

constexpr float FlightTime = 0.5f;

SpritePtr Glow() {
    return Sprites::Painted("Glow", {200, 200}, 0.6f, [](Painter& painter) {
        // Painted in plain white, so the tint passed to `Picture` gives each shower its own glow
        // from one sprite. The star's points reach 96 of the 100 units to the edge.
        painter.Blur(Disc(56), Colors::White.WithAlpha(0.75f), 80)
            .Fill(Polygon(StarOutline(4, 96, 20)).Turned(20), Colors::White);
    });
}

void BuildIcon(SceneObject& root, Icon symbol, float size, Color glow) {
    auto& icon = root.Add<CurrencyIcon>();
    icon.Rct = root.Add<RectTransform>();

    const auto shine = Picture(root, Glow(), glow).Sized(size * 1.7f, size * 1.7f);
    icon.ImgFx = shine;
    icon.TwnFx = Spin(shine, 5);
    // The glow has shrunk away after 0.5 * 0.6 = 0.3 seconds, while the icon goes on until 0.5.
    icon.TwnFx->OutScale.Set(1, 0).Over(FlightTime * 0.6f, Curves::EaseIn());

    const auto face = Picture(root, Icons::Outlined(symbol)).Sized(size, size);
    icon.ImgIcon = face;
    icon.TwnIcon = Breathe(face, 0.12f);
    // Dividing by the size brings every icon down to a width of 96: a coin of 150 shrinks to 0.64
    // of itself, a shield of 190 to about 0.51.
    icon.TwnIcon->OutScale.Set(1, 96 / size).Over(FlightTime, Curves::EaseIn());
    // Stays opaque until 0.46 seconds and vanishes in the last 0.04, just as the shrinking ends.
    icon.TwnIcon->OutAlpha.Set(1, 0).Over(0.04f).After(FlightTime - 0.04f);
}

void BuildAmount(SceneObject& root, Color color) {
    root.Add<RectTransform>().Stretch();
    const auto label = PlainLabel(Spot(root, Anchor::Centre, {0, 370}, {0, 290}, 0.8f), "", OverWorld(190, color));
    label.Sized(900, 240)->Wrap = false;
    PopIn(label).InScale.Set(0.2f, 1).Over(0.6f, Curves::Elastic());
}

CurrencyShower& BuildShower(SceneObject& root, Icon symbol, float size, Color color) {
    auto& shower = root.Add<CurrencyShower>();
    // The builders capture by value, so they can still run after this call has returned.
    shower.PfbCurrency = Template::Make("Icon", [=](SceneObject& icon) { BuildIcon(icon, symbol, size, color); });
    shower.PfbCurrencyAmt = Template::Make("Amount", [=](SceneObject& amount) { BuildAmount(amount, color); });
    // Most players own the avatars that double their earnings, so the tint must leave gold and blue as they are.
    shower.ColMult = Lighter(color, 0.45f);

    root.Add<RectTransform>().Stretch();
    auto& tweens = root.Add<TweenCollection>();
    tweens.OutAlpha.Set(1, 0).Over(0.3f, Curves::EaseIn());
    tweens.OutEvent.Add(tweens, &TweenCollection::Deactivate);
    return shower;
}

void BuildCoinShower(SceneObject& root) {
    CurrencyShower& shower = BuildShower(root, Icon::Coin, 150, Hex(0xFFE860));
    shower.CounterTag = Tags::CoinCounter;
    shower.IconRep = 40;
    shower.ClpSpawn = Sounds::Takes(Sound::CoinSpawn);
    shower.ClpCollect = Sounds::Takes(Sound::CoinCollect);
    // `BuildShower` has added these tweens, so this must come after it.
    root.Get<TweenCollection>()->InAlpha.Set(0, 1).Over(0.05f).StartSound(Sounds::Get(Sound::Gift),
                                                                          Sounds::Bank().GrpUI);
}

void BuildShieldShower(SceneObject& root) {
    CurrencyShower& shower = BuildShower(root, Icon::Shield, 190, Hex(0xB5F1FF));
    shower.Type = Currency::Shield;
    shower.CounterTag = Tags::ShieldCounter;
    shower.IconRep = 1;
    shower.RandomRotate = false;
    shower.ClpSpawn = Sounds::Takes(Sound::ShieldSpawn);
    shower.ClpCollect = Sounds::Takes(Sound::ShieldCollect);
}

/// It leans back to face the run camera, and drifts beside the track, where it hides nothing.
void BuildMegaCoinText(SceneObject& root) {
    auto& text = root.Add<MegaCoinText>();
    SceneObject& board = root.AddChild("Board", {1.6f, 0.6f, 1.5f}, Euler(45, 78, 0));
    // One unit of the board becomes 0.008 in the world, so the label of 260 by 120 measures 2.08
    // by 0.96, and its rise of 150 comes to 1.2.
    board.SetLocalScale(Vector3{0.008f});
    board.Add<RectTransform>();
    auto& canvas = board.Add<Canvas>();
    canvas.Mode = Canvas::Space::World;
    canvas.OnTop = true;

    const auto label = PlainLabel(board, "", OverWorld(84, Palette::Coin)).Sized(260, 120);
    text.TxtBody = label;
    TweenCollection& tweens = PopIn(label);
    tweens.InPos.Set({0, 0}, {0, 150}).Over(0.8f, Curves::EaseOut());
    // The closing tweens need no call from a script, and their event then deactivates the text.
    tweens.OutInit = TweenInit::OnStart;
    tweens.OutEvent.Add(text, &MegaCoinText::Deactivate);
}

} // namespace

void RegisterShowers() {
    RegisterScreen("CoinShower", BuildCoinShower);
    RegisterScreen("ShieldShower", BuildShieldShower);
    Resources::Register("Pickups/MegaCoinText", [] { return Template::Make("MegaCoinText", BuildMegaCoinText); });
}
