/*
 * Lays out the incentive button, the quest notice and the screen for winning a prize. The builders
 * create the widgets and hand them to game components such as `PrizeMenu`, with changing texts
 * left empty and the widgets for a won prize hidden. Tweens marked as scripted likewise wait for
 * other code to start them. `RegisterRewardScreens` files each builder under the name of its
 * screen.
 */
#include "BrambleFramework/localisation/LocMirror.h"
#include "content/Curves.h"
#include "content/kit/Tints.h"
#include "content/rewards/Rewards.h"
#include "content/screens/Screens.h"
#include "content/screens/kit/Dialog.h"
#include "content/screens/kit/Sprites.h"
#include "content/sounds/Sounds.h"
#include "game/rewards/incentives/IncentiveImg.h"
#include "game/rewards/prize/PrizeMenu.h"
#include "game/rewards/prize/WinPrize.h"
#include "game/rewards/quests/QuestMenu.h"

using namespace Kit;

namespace {

constexpr Vector2 ArtSize{140, 140};
constexpr float ArtDensity = 1.4f;

SpritePtr CoinHeap() {
    return Sprites::Painted("CoinHeap", ArtSize, ArtDensity, [](Painter& painter) {
        // Each vector holds a centre and, in z, a radius. The coins are drawn back to front, so
        // the largest, listed last, covers the other two where they meet.
        for (const Vector3 coin : {Vector3{-28, 18, 30}, {27, 26, 28}, {2, -16, 42}}) {
            // Figures are drawn for a coin of radius 42 and shrunk to fit, so a radius of 28 gives
            // a scale of 0.67. The outline is grown after that and stays 5 units wide on every
            // coin.
            const auto placed = [=](const Figure& figure) { return figure.Scaled(coin.z / 42).At(coin.x, coin.y); };
            painter.Fill(placed(Disc(42)).Grown(5), Palette::Ink)
                .Fill(placed(Disc(42)), {Hex(0xFFE27A), Hex(0xF59E1B), coin.y + coin.z, coin.y - coin.z})
                .Fill(placed(Disc(32)), Hex(0xF9B22C))
                .Fill(placed(Icons::Shape(Icon::Star).Scaled(0.5f)), Hex(0xFFF3B8));
        }
    });
}

SpritePtr Present() {
    return Sprites::Painted("Present", ArtSize, ArtDensity, [](Painter& painter) {
        const Figure box = Slab(88, 70, 10).At(0, -24);
        const Figure lid = Slab(104, 28, 9).At(0, 14);
        const Figure bow = Oval(44, 28).Turned(32).At(21, 42).Mirrored();
        // Growing the union puts one outline round the whole present instead of one round each
        // part. The ribbon comes last, over box and lid: 87 high about -15.5, it runs from -59,
        // the foot of the box, to 28, the top of the lid.
        painter.Fill((box | lid | bow).Grown(5), Palette::Ink)
            .Fill(box, {Darker(Palette::Leave, 0.3f), Palette::Leave, 0, -22})
            .Fill(bow, Palette::Coin)
            .Fill(bow.Grown(-9), Palette::Orange)
            .Fill(lid, Lighter(Palette::Leave, 0.25f))
            .Fill(Slab(22, 87, 1).At(0, -15.5f), {Hex(0xFFE27A), Hex(0xF9B22C), 20, -50});
    });
}

SpritePtr Television() {
    return Sprites::Painted("Television", ArtSize, ArtDensity, [](Painter& painter) {
        const Figure casing = Slab(116, 88, 22).At(0, -14);
        const Figure aerial = (Stroke({{0, 28}, {22, 52}}, 5) | Disc(7).At(22, 52)).Mirrored();
        painter.Fill((casing | aerial).Grown(5), Palette::Ink)
            .Fill(aerial, Palette::Coin)
            .Fill(casing, {Lighter(Palette::Orange, 0.3f), Palette::Orange})
            .Fill(casing.Grown(-11), {Palette::Shield, Palette::Plain, 20, -50})
            .Fill(Icons::Shape(Icon::Play).Scaled(0.5f).At(0, -14), Colors::White);
    });
}

/// Makes a button that cannot be pressed look like the plain notice that it then is.
class NoticeWhenLocked : public Component {
public:
    std::vector<Ref<UiImage>> Relief;
    Ref<UiImage> Notice;

private:
    void OnLateFrame() override {
        // Polled every late frame, so whoever changes `Interactable` need not tell this component.
        // It must share its object with the button.
        const bool pressable = Owner().Get<Button>()->Interactable;
        for (const Ref<UiImage>& plate : Relief)
            plate->SetEnabled(pressable);
        Notice->SetEnabled(!pressable);
    }
};

SceneObject& IncentiveFace(SceneObject& root, Vector2 size) {
    const auto button = BlankButton(root, "BtnIncentive", Darker(Palette::Violet, 0.12f), size, size.y / 2);
    // The notice takes over the locked look, so the button must not be greyed as well.
    button->GreyWhenOff = false;
    auto& look = button.Object().Add<NoticeWhenLocked>();
    // Gathered before the notice is added, or the notice would be switched together with the
    // plates it replaces. Whatever the caller puts on the face afterwards is not in the list
    // either, and so stays visible in both states.
    for (UiImage* plate : button.Object().GetAllInChildren<UiImage>())
        look.Relief.emplace_back(plate);
    look.Notice = Plate(FaceOf(button), Palette::Ink.WithAlpha(0.85f), size.y / 2);
    // The plates are off while the notice shows, so it has to catch touches itself.
    look.Notice->RaycastTarget = true;
    return FaceOf(button);
}

void BuildIncentive(SceneObject& root) {
    constexpr Vector2 Size{820, 140};
    Element(root.Add<RectTransform>()).High(Size.y + 10);
    TweenCollection& entrance = PopIn(root);
    entrance.InInit = TweenInit::Scripted;
    entrance.InScale.StartSound(Sounds::Get(Sound::Pop), Sounds::Bank().GrpUI);

    SceneObject& face = IncentiveFace(root, Size);
    const auto disc = Plate(face, Hex(0xFFF3C9), 58).Sized(116, 116).At(Anchor::Left, {Size.y / 2 + 2, -1});
    Spin(Picture(disc, Sprites::Sunburst(), Palette::Coin).Sized(122, 122), 10);
    const auto picture = Picture(disc, Present()).Sized(112, 112);
    auto& icon = picture.Object().Add<IncentiveImg>();
    icon.Img = picture;
    icon.SprCoin = CoinHeap();
    icon.SprGift = Present();
    icon.SprVideo = Television();

    const auto label = Label(face, "", OverWorld(56)).Inset({156, 12, 48, 16});
    TweenCollection& highlight = Breathe(label, 0.04f);
    highlight.LoopInit = TweenInit::Scripted;
    // Takes its length from the breathing set up just above, so that colour and size keep in step.
    highlight.LoopColor.Set({Colors::White, Hex(0xFFE45C)}).Over(highlight.LoopScale.Length);
    highlight.LoopColor.StartSound(Sounds::Get(Sound::QuestDone), Sounds::Bank().GrpUI, 0.5f);
}

/// In the upper left corner, beside the counters.
void BuildQuestMenu(SceneObject& root) {
    auto& menu = root.Add<QuestMenu>();
    const auto tag = Panel(SafePanel(root), "Notice").Sized(480, 132).At(Anchor::TopLeft, {268, -96});
    SlideIn(tag, {-400, 0}, 0.4f);
    DropShadow(tag, 10, 0.25f);
    Plate(tag, Palette::Paper, 44);
    const auto content = Panel(tag, "Content");
    content.Object().Add<LocMirror>();
    Picture(Plate(content, Palette::Orange, 34).Sized(104, 104).At(Anchor::Left, {66, 0}), Icon::Target, 76);
    Label(content, "QuestTitle", {34, Darker(Palette::Orange, 0.15f)}).Inset({128, 76, 20, 12});
    menu.TxtQuest = Label(content, "", OnCard(40)).Inset({128, 10, 20, 54});
}

/// The name of the avatar won, on a sign over the machine, with a tag that says it is new.
void AddPrizeSign(SceneObject& safe, PrizeMenu& menu) {
    const auto sign = Panel(Spot(safe, Anchor::Top, {0, -330}, {-560, -420}, 0.86f), "PnlPrize").Sized(760, 240);
    PopIn(sign);
    menu.PnlPrize = sign.Hidden();
    // The tag below, 84 high and centred at 36, reaches up to 78, so it overlaps a board raised by
    // 60 by 18 units.
    const auto board = Panel(sign, "Board").Inset({0, 60, 0, 0});
    menu.TxtPrize = Signboard(board, "", Palette::Plain, 92).Named("TxtPrize");
    const auto tag = Plate(sign, Palette::Coin, 42).Sized(440, 84).At(Anchor::Bottom, {0, 36});
    Label(tag, "PrizeNew", OnColor(Palette::Coin, 52)).Inset(Edges::Sides(28, 6));
}

void BuildPrizeMenu(SceneObject& root) {
    auto& menu = root.Add<PrizeMenu>();
    SceneObject& backdrop = Panel(root, "BtnPrizeBg");
    // Its clear tint gives the button a surface to hit while what lies behind stays in view.
    backdrop.Add<UiImage>().Tint = Colors::Clear;
    // A tap on the backdrop does the same as a tap on the prize button.
    menu.BtnPrizeBg = Element(backdrop.Add<Button>()).OnClick(menu, &PrizeMenu::ClkPrize);
    // So that a double tap on the button that opened the screen spends nothing.
    FadeIn(backdrop, 0.4f);

    const auto safe = SafePanel(root);
    const auto spot = Spot(safe, Anchor::Bottom, {0, 168}, {720, 168}, 0.86f);
    const auto prize = PillButton(spot, "BtnPrize", {"PrizeSmash", Icon::Bolt}, Palette::Go, 220);
    menu.BtnPrize = prize.OnClick(menu, &PrizeMenu::ClkPrize);
    SlideIn(prize, {0, -200}, 0.1f);
    Breathe(prize, 0.035f);

    // A child of the button, so it slides and breathes with it.
    const auto price = Plate(prize, Palette::Ink, 42).Sized(240, 84).At(Anchor::Top, {0, 22});
    Picture(price, Icons::Outlined(Icon::Coin)).Sized(112, 112).At(Anchor::Left, {22, 0});
    PlainLabel(price, std::to_string(WinPrize::CoinsReq), {58, Colors::White}).Inset({76, 4, 22, 4});

    // Shares its spot with the prize button, so it starts hidden and the two should not be shown
    // together.
    const auto done = PillButton(spot, "BtnDone", {"PrizeDone", Icon::Check}, Palette::Go, 220);
    PopIn(done.OnClick(menu, &PrizeMenu::ClkDone));
    menu.BtnDone = done.Hidden();
    AddPrizeSign(safe, menu);
}

} // namespace

void RegisterRewardScreens() {
    RegisterScreen("Incentive", BuildIncentive);
    RegisterScreen("QuestMenu", BuildQuestMenu);
    RegisterScreen("PrizeMenu", BuildPrizeMenu);
}
