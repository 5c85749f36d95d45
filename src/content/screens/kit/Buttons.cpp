/*
 * Builds buttons as stacks of plates: a faint shadow, a dark lip and a lighter face. Emboss puts
 * the stack on a selectable control, BlankButton does so for a new Button, and the pill and round
 * buttons add their content through FaceOf. Content belongs on the face, because that is the part
 * given to SelectableFx to move, while the lip stays put.
 */
#include "content/screens/kit/Buttons.h"

#include "content/kit/Tints.h"
#include "game/gameplay/Layers.h"
#include "game/menus/SelectableFx.h"

namespace Kit {

namespace {

/// An icon with the same deep edge below it as the lettering has.
Element<RectTransform> RaisedIcon(SceneObject& parent, Icon icon, float size, Color ground) {
    const auto holder = Panel(parent, "Symbol").Sized(size, size);
    const bool coloured = icon == Icon::Coin || icon == Icon::Shield;
    // The dark copy goes in first and 6% lower, so that it shows only as an edge below: about 5
    // units for a symbol of 84.
    Picture(holder, icon, size, Darker(ground, coloured ? 0.8f : 0.45f)).At(Anchor::Centre, {0, -size * 0.06f});
    Picture(holder, icon, size);
    return holder;
}

} // namespace

SceneObject& Emboss(Selectable& control, Color color, float radius) {
    SceneObject& object = control.Owner();
    // The lip follows the radius within limits: 75 gives 13.5, while 58 would give 10.4 and is
    // raised to 12.
    const float lip = std::clamp(radius * 0.18f, 12.f, 18.f);
    Plate(object, Hex(0x14123A, 0.16f), radius).Inset({0, -lip - 9, 0, lip});
    Plate(object, Darker(color, 0.42f), radius).Inset({0, -lip, 0, lip})->RaycastTarget = true;

    // FaceOf finds the face by this name, so the two must change together.
    const auto face = Plate(object, Lighter(color, 0.4f), radius).Named("Face");
    face->RaycastTarget = true;
    Plate(face, color, radius - 4).Loose().Inset({2, 0, 2, 8})->BottomShade = Hex(0xE8E4F4);
    object.Add<SelectableFx>().TfmIcon = face.Frame();
    return face;
}

Element<Button> BlankButton(SceneObject& parent, std::string name, Color color, Vector2 size, float radius) {
    auto& button = Panel(parent, std::move(name)).Sized(size.x, size.y).Object().Add<Button>();
    Emboss(button, color, radius);
    return Element(button);
}

SceneObject& FaceOf(SceneObject& button) {
    return *button.Child("Face");
}

Element<Button> PillButton(SceneObject& parent, std::string name, const Caption& caption, Color color, float height) {
    // At the default height of 150 the pill is 540 wide, and its radius of 75 makes the ends half
    // circles.
    const auto button = BlankButton(parent, std::move(name), color, {height * 3.6f, height}, height / 2);
    const auto content = Row(FaceOf(button), height * 0.12f).Inset(Edges::Sides(height * 0.28f, 0));
    // The minimum width keeps a long text from squeezing the symbol.
    if (caption.Symbol)
        Ensure<LayoutElement>(RaisedIcon(content, *caption.Symbol, height * 0.56f, color)).MinWidth = height * 0.56f;
    Label(content, caption.Key, OnColor(color, height * 0.38f)).High(height * 0.64f);
    return button;
}

Element<Button> RoundButton(SceneObject& parent, std::string name, Icon icon, Color color, float size) {
    const auto button = BlankButton(parent, std::move(name), color, {size, size}, size / 2);
    RaisedIcon(FaceOf(button), icon, size * 0.6f, color);
    return button;
}

Element<Button> SkipButton(SceneObject& parent) {
    const auto button = PillButton(parent, "BtnSkip", {"Skip", Icon::Skip}, Palette::Plain, 140);
    button.Object().Tag = Tags::Skip;
    // Replaces the pill's own width of 504. With its middle 300 and 140 units from the corner, the
    // button stops 50 short of the right edge and 70 short of the bottom.
    return button.Sized(500, 140).At(Anchor::BottomRight, {-300, 140});
}

} // namespace Kit
