/*
 * Builds switches, sliders, text fields and scrolling lists from plates and panels. Each builder
 * adds the control component to an object and then hands it the parts it drives, such as a fill, a
 * knob, a label or a list's content. Bar is shared by the slider and the progress bar, and Knob by
 * the slider and both states of the switch.
 */
#include "content/screens/kit/Controls.h"

#include "BrambleFramework/localisation/LocMirror.h"
#include "content/kit/Tints.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/ContentFitter.h"
#include "game/menus/SelectableFx.h"

namespace Kit {

namespace {

// The insets take 6 units off the white plate's width and height alike, so that it stays round: at
// a size of 80 it is 74 square with a radius of 37.
Element<UiImage> Knob(SceneObject& parent, float size) {
    const auto knob = Plate(parent, Palette::Ink.WithAlpha(0.25f), size / 2).Sized(size, size);
    Plate(knob, Colors::White, size / 2 - 3).Inset({3, 7, 3, -1});
    return knob;
}

Element<UiImage> SwitchState(SceneObject& parent, Color color, Vector2 side, Icon icon) {
    constexpr float Height = 92;
    const auto track = Plate(parent, color, Height / 2).Sized(176, Height).At(Anchor::Right, {-112, 0});
    // The offset points inward from either side: 46 at the left, where x is 0, and -46 at the
    // right. That centres the knob of 80 in the track's round end, with 6 units to spare.
    const auto knob = Knob(track, Height - 12).At(side, {(0.5f - side.x) * Height, 0});
    Picture(knob, icon, 44, color).At(Anchor::Centre, {0, 4});
    return track;
}

/// The sunken track of a slider and its fill, which keeps its round ends however short it is.
Element<Slider> Bar(SceneObject& parent, std::string name, Color color, float thickness) {
    auto& slider = Panel(parent, std::move(name)).Object().Add<Slider>();
    const auto track = Plate(slider.Owner(), Palette::Well, thickness / 2);
    // Anchored to a line across the middle, the track gets its height from the negative margins
    // alone, however high the slider is.
    track.Frame().Stretch(Anchor::Left, Anchor::Right, Edges::Sides(0, -thickness / 2));
    // The inset makes room for the fill's plate, which reaches half a thickness past the fill at
    // both ends. At a thickness of 40, a fill of no width still shows as a disc 40 wide.
    const auto travel = Panel(track, "Travel").Inset(Edges::Sides(thickness / 2, 0));
    const auto fill = Panel(travel, "Fill");
    Plate(fill, color, thickness / 2).Inset(Edges::Sides(-thickness / 2, 0))->BottomShade = Hex(0xD8D2EE);
    slider.FillRect = fill;
    return Element(slider);
}

} // namespace

Element<Toggle> OffSwitch(SceneObject& parent, std::string name, const Caption& caption) {
    const auto row = Plate(parent, Palette::Well, 44).Named(std::move(name)).High(132);
    row->RaycastTarget = true;
    auto& toggle = row.Object().Add<Toggle>();
    const auto content = Panel(row, "Content");
    content.Object().Add<LocMirror>();
    if (caption.Symbol)
        Picture(content, *caption.Symbol, 76, Palette::Plain).At(Anchor::Left, {72, 0});
    // The icon ends at 110, so the text starts at 136. The 220 at the right clears the switch,
    // whose track begins 200 from that edge.
    Label(content, caption.Key, OnCard(48).Aligned(Anchor::Left)).Inset({caption.Symbol ? 136.f : 40.f, 8, 220, 8});
    // The cross goes to `OnMark` and the tick to `OffMark`, because a toggle that is on means a
    // feature that is off.
    toggle.OnMark = SwitchState(content, Palette::Off, Anchor::Left, Icon::Close);
    toggle.OffMark = SwitchState(content, Palette::Go, Anchor::Right, Icon::Check);
    row.Object().Add<SelectableFx>().TfmIcon = content;
    return Element(toggle);
}

Element<Slider> SliderBar(SceneObject& parent, std::string name, Color color) {
    constexpr float KnobSize = 96;
    const auto slider = Bar(parent, std::move(name), color, 40).High(KnobSize + 24);
    // The whole height takes the finger, not just the thin track.
    slider.Object().Add<UiImage>().Tint = Colors::Clear;
    // The inset of 20 is half the thickness given to Bar, so that knob and fill run between the
    // same ends. Change the two together.
    const auto knob = Knob(Panel(slider, "Travel").Inset(Edges::Sides(20, 0)), KnobSize);
    Plate(knob, color, 22).Sized(44, 44).At(Anchor::Centre, {0, 4});
    slider->HandleRect = knob.Frame();
    return slider;
}

Element<Slider> ProgressBar(SceneObject& parent, std::string name, Color color, float height) {
    const auto bar = Bar(parent, std::move(name), color, height).High(height);
    // Greying goes as well, so that a bar nobody can move doesn't look like a disabled control.
    bar->Interactable = bar->GreyWhenOff = false;
    return bar;
}

Element<TextInput> TextField(SceneObject& parent, std::string name, std::string hintKey, int lines) {
    // One line makes the field 118 high, three make it 234.
    const auto well = Plate(parent, Palette::Well, 36).Named(std::move(name)).High(60 + 58 * float(lines));
    well->RaycastTarget = true;
    auto& input = well.Object().Add<TextInput>();
    input.MultiLine = lines > 1;
    input.ShadeWhenPressed = false;

    const auto view = Panel(well, "View").Inset(Edges::Sides(36, 24));
    view.Object().Add<RectClip>();
    const Vector2 alignment = input.MultiLine ? Anchor::TopLeft : Anchor::Left;
    input.Placeholder = Label(view, std::move(hintKey), Note(44).Aligned(alignment)).Object().Get<Text>();
    input.Label = PlainLabel(view, "", OnCard(44).Aligned(alignment));
    // Typed text keeps its size and is clipped by the view when it is too long; only a field of
    // several lines wraps it.
    input.Label->ShrinkToFit = false;
    input.Label->Wrap = input.MultiLine;
    return Element(input);
}

Element<ScrollView> ScrollList(SceneObject& parent, float height, float spacing) {
    SceneObject& list = Panel(parent, "List").High(height);
    list.Add<UiImage>().Tint = Colors::Clear;
    auto& view = list.Add<ScrollView>();

    const auto viewport = Panel(list, "Viewport");
    viewport.Object().Add<RectClip>();
    const auto content = Column(viewport, spacing).Named("Content");
    content->Padding = {0, 24, 0, 0};
    // Hung by its top edge, the column grows downward as the fitter changes its height.
    content.Frame().Pivot = Anchor::Top;
    content.Frame().Stretch(Anchor::TopLeft, Anchor::TopRight);
    content.Object().Add<ContentFitter>();
    view.Content = content.Frame();

    // The bar stands in the card's margin, so that the items stay centred.
    const auto bar = Plate(list, Palette::Well, 8).Named("Scrollbar");
    // The margins make a bar 16 wide that begins 18 outside the list. It hangs on the list because
    // the viewport would clip it there.
    bar.Frame().Stretch(Anchor::BottomRight, Anchor::TopRight, {18, 0, -34, 0});
    bar->RaycastTarget = true;
    view.Bar = bar.Object().Add<Scrollbar>();
    view.Bar->HandleRect = Plate(bar, Palette::Off, 8).Frame();
    return Element(view);
}

} // namespace Kit
