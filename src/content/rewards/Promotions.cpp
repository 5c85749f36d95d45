/*
 * Builds the screens that list the promotions, and the definitions behind them. Each definition
 * joins an id, a text key, a painted icon and one link per store; the links are read from the
 * configuration by setting name. `RegisterPromoScreens` files the builders under names, and the
 * menu's builder fetches the row screen by the same name, so the two strings must agree.
 * `AddPromotions` puts the definitions into a scene separately.
 */
#include "BrambleFramework/localisation/LocMirror.h"
#include "content/kit/Tints.h"
#include "content/rewards/Rewards.h"
#include "content/screens/Screens.h"
#include "content/screens/kit/Dialog.h"
#include "content/screens/kit/Sprites.h"
#include "engine/core/Config.h"
#include "game/rewards/promo/Promo.h"
#include "game/rewards/promo/PromoItemMenu.h"
#include "game/rewards/promo/PromoMenu.h"

using namespace Kit;

namespace {

Figure Sailboat() {
    return (Polygon({{-38, -18}, {-24, -35}, {24, -35}, {38, -18}}) | Polygon({{5, -6}, {33, -6}, {5, 38}}) |
            Polygon({{-30, -6}, {-7, -6}, {-7, 26}}))
        .Grown(3);
}

Figure Arrow() {
    return Stroke({{-20, -20}, {20, 20}}, 15) | Stroke({{-12, 22}, {22, 22}, {22, -12}}, 15);
}

PromoDefPtr Define(PromoItem id, std::string key, const Figure& symbol, Color color, StoreLinks links) {
    const auto def = std::make_shared<PromoDef>();
    // Fills the inherited link fields alone and leaves the rest of the definition at its defaults.
    static_cast<StoreLinks&>(*def) = std::move(links);
    def->Id = id;
    def->LocKey = std::move(key);
    def->AppReview = id == PromoItem::Tumblerun;
    // The lambda holds copies of the figure and the colour, so it does not depend on this call's
    // arguments staying alive. The darker symbol goes first, 5 units lower, and shows as a shadow
    // under the white one.
    def->Icon = Sprites::Painted(Format("Promo/{0}", id), {140, 140}, 1.2f, [=](Painter& painter) {
        painter.Fill(Slab(136, 136, 40), {Lighter(color, 0.25f), color, 60, -40})
            .Fill(symbol.At(0, -5), Darker(color, 0.35f))
            .Fill(symbol, Colors::White);
    });
    return def;
}

StoreLinks WebPage(std::string_view setting) {
    // One page serves every store, so the same link fills all four fields.
    const std::string link = Config::Text(setting);
    return {link, link, link, link};
}

StoreLinks StorePages(std::string_view game) {
    // Settings are named game first: "tumblerun" and "android" read `tumblerun.android`. The order
    // of the four links must match the fields of `StoreLinks`.
    const auto link = [=](const char* store) { return Config::Text(Format("{0}.{1}", game, store)); };
    return {link("android"), link("amazon"), link("xiaomi"), link("ios")};
}

void BuildItem(SceneObject& root) {
    auto& item = root.Add<PromoItemMenu>();
    root.Add<LocMirror>();
    Element(root.Add<RectTransform>()).High(200);
    Plate(root, Palette::Well, 52);
    item.ImgIcon = Picture(root, nullptr).Sized(140, 140).At(Anchor::Left, {98, 0});
    // The icon, centred at 98, ends at 98 + 70 = 168, and the button begins 150 + 126 = 276 from
    // the right, so these insets leave gaps of 24 and 20.
    item.LocAction = Label(root, "", OnCard(46).Aligned(Anchor::Left)).Inset({192, 20, 296, 20});

    const auto button = BlankButton(root, "BtnAction", Palette::Go, {252, 140}, 70).At(Anchor::Right, {-150, 8});
    item.BtnAction = button.OnClick(item, &PromoItemMenu::Activate);
    const SpritePtr arrow =
        Sprites::Painted("LinkArrow", {80, 80}, 1.4f, [](Painter& painter) { painter.Fill(Arrow(), Colors::White); });
    item.ImgLink = Picture(FaceOf(button), arrow).Sized(88, 88);

    const auto reward = Panel(FaceOf(button), "Reward");
    item.PnlReward = reward;
    Picture(reward, Icons::Outlined(Icon::Coin)).Sized(84, 84).At(Anchor::Left, {62, -2});
    item.TxtReward = PlainLabel(reward, "", OnColor(Palette::Go, 54)).Inset({102, 16, 22, 20});
}

void BuildPromoMenu(SceneObject& root) {
    auto& menu = root.Add<PromoMenu>();
    const Dialog dialog(root, "PromoTitle", Palette::Orange);
    dialog.LeaveThen(menu, &PromoMenu::Deactivate);
    Label(dialog.Body, "PromoBody", Note(42)).High(110);

    // The card grows with its rows, of which there are too few to need scrolling.
    menu.PnlItems = Column(dialog.Body, 24);
    menu.PfbPromoItemMenu = LoadScreen("PromoItemMenu");
}

} // namespace

void RegisterPromoScreens() {
    RegisterScreen("PromoItemMenu", BuildItem);
    RegisterScreen("PromoMenu", BuildPromoMenu);
}

void AddPromotions(SceneObject& scene) {
    scene.AddChild("Promo").Add<Promo>().PromoDefs = {
        Define(PromoItem::Facebook, "LikeUs", Icons::Shape(Icon::Heart), Palette::Leave, WebPage("maker.page")),
        Define(PromoItem::Twitter, "FollowUs", Icons::Shape(Icon::Bell), Palette::Violet, WebPage("maker.profile")),
        Define(PromoItem::Tumblerun, "RateUs", Icons::Shape(Icon::Star), Palette::Orange, StorePages("tumblerun")),
        Define(PromoItem::Skiffrush, "PromoSkiff", Sailboat(), Palette::Plain, StorePages("skiffrush"))};
}
