/*
 * Assembles dialogs: a dimmer over the whole root, a card in the safe area, and a ribbon across
 * the card's top edge. The constructor sets up the pop-in motion first, then the card, then the
 * title on it, and last the Stacked component, which fades the dialog by its CanvasGroup while
 * another covers it. Card and Signboard also serve on their own.
 */
#include "content/screens/kit/Dialog.h"

#include "content/kit/Tints.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/ContentFitter.h"
#include "game/menus/audio/AudioBank.h"
#include "game/menus/layout/HeightFit.h"

namespace Kit {

namespace {

constexpr float CardRadius = 72;
constexpr float CardMargin = 56;
constexpr float RibbonHeight = 140;

/// Fades a dialog out while another one lies over it, and back in as that goes, so that each reads as a screen of its
/// own. It keeps out of the dialog's own fades while nothing covers it.
class Stacked : public Component {
private:
    static constexpr float FadeTime = 0.15f; ///< Seconds, as the dialog that covers it comes in.

    // Once uncovered, the fade runs until the alpha is back at 1, and only then does `Faded` drop
    // and leave the group alone. At 60 frames a second a step is about 0.11, so a full fade takes
    // nine frames. Unscaled time keeps it going while the game's clock stands still.
    void OnLateFrame() override {
        const bool covered = IsCovered();
        if (!covered && !Faded)
            return;
        auto& group = *Owner().Get<CanvasGroup>();
        const float step = Time::UnscaledDelta() / FadeTime;
        group.Alpha = std::clamp(group.Alpha + (covered ? -step : step), 0.f, 1.f);
        Faded = covered || group.Alpha < 1;
    }

    /// By a dialog that stands later among the screens, and so is drawn over it.
    bool IsCovered() const {
        const SceneObject* host = Owner().Parent();
        if (!host)
            return false;
        const auto& screens = host->Children();
        const auto self = std::ranges::find(screens, &Owner());
        // The search finds this object among its parent's children, so `self + 1` is at most the
        // end. A dialog about to be destroyed no longer counts, which lets the one below start to
        // fade in.
        return std::any_of(self + 1, screens.end(), [](const SceneObject* other) {
            return other->IsActive() && !other->IsDoomed() && other->Get<Stacked>();
        });
    }

    bool Faded = false;
};

Element<ColumnLayout> CardOverDimmer(SceneObject& root) {
    Dimmer(root);
    // The ribbon rises 62 units above the card and hangs 78 into it. The card moves down by 35 to
    // make up for the first, and its top padding grows from 56 to 126 to keep content clear of the
    // second.
    const auto card = Card(SafePanel(root)).At(Anchor::Centre, {0, -RibbonHeight / 4});
    card->Padding.Top += RibbonHeight / 2;
    return card;
}

Element<LocText> Ribbon(SceneObject& card, std::string key, Color color) {
    const auto ribbon = Plate(card, Darker(color, 0.42f), 52).Loose().Sized(640, RibbonHeight).At(Anchor::Top, {0, -8});
    const auto face = Plate(ribbon, color, 52).Inset({0, 12, 0, -6});
    face->BottomShade = Hex(0xE8E4F4);
    return Label(face, std::move(key), OnColor(color, 72)).Inset(Edges::Sides(36, 10));
}

} // namespace

Element<LocText> Signboard(SceneObject& parent, std::string key, Color color, float size) {
    DropShadow(parent);
    Plate(parent, Darker(color, 0.45f), 60);
    const auto face = Plate(parent, color, 60).Inset({0, 14, 0, -6});
    return Label(face, std::move(key), OnColor(color, size)).Inset(Edges::Sides(70, 14));
}

Element<ColumnLayout> Card(SceneObject& parent, float width) {
    auto& fit = Panel(parent, "Fit").Object().Add<HeightFit>();
    const auto card = Column(fit.Owner(), 36).Named("Card");
    fit.Content = card.Frame();
    fit.Margin = RibbonHeight * 1.25f;
    card.Frame().Place(Anchor::Centre, {}, {width, 0});
    card->Padding = Edges::All(CardMargin);
    card.Object().Add<ContentFitter>();
    DropShadow(card);
    // The plates are loose because the card is itself a column, which would otherwise line them up
    // with its items.
    Plate(card, Hex(0xC9CFEF), CardRadius).Loose().Inset({0, -16, 0, 200});
    Plate(card, Palette::Paper, CardRadius).Loose()->RaycastTarget = true;
    return card;
}

Dialog::Dialog(SceneObject& root, std::string titleKey, Color color)
    : Motion(PopIn(root)), Body(CardOverDimmer(root)), Title(Ribbon(Body, std::move(titleKey), color)) {
    Motion.InScale.StartSound(Sounds::Get(Sound::ScreenIn), Sounds::Bank().GrpUI);
    Motion.OutScale.StartSound(Sounds::Get(Sound::ScreenOut), Sounds::Bank().GrpUI);
    // Stacked uses the group without checking for it, so it has to be there first.
    Ensure<CanvasGroup>(root);
    root.Add<Stacked>();
}

Element<Button> Dialog::CloseButton() const {
    // Each call adds another button. Its middle lies 40 in from the card's corner and 20 down, so
    // at a size of 116 it juts out 18 to the side and 38 above.
    return RoundButton(Body, "BtnClose", Icon::Close, Palette::Leave, 116).Loose().At(Anchor::TopRight, {-40, -20});
}

} // namespace Kit
