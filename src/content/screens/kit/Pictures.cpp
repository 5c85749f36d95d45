/*
 * Builds the images that screens are made of. Except for the spinner's holder, they come from
 * AddImage, which makes a panel with an image that ignores the pointer; the callers then choose
 * the sprite, the fit and the frame. Most colour comes from tinting shared white sprites.
 */
#include "content/screens/kit/Pictures.h"

#include "content/screens/kit/Motion.h"
#include "content/screens/kit/Sprites.h"
#include "engine/ui/controls/Selectable.h"

namespace Kit {

namespace {

Element<UiImage> AddImage(SceneObject& parent, std::string name, SpritePtr sprite, UiImage::Fit fit, Color tint) {
    auto& image = Panel(parent, std::move(name)).Object().Add<UiImage>();
    image.Source = std::move(sprite);
    image.Mode = fit;
    image.Tint = tint;
    image.RaycastTarget = false;
    return Element(image);
}

} // namespace

Element<UiImage> Picture(SceneObject& parent, SpritePtr sprite, Color tint) {
    return AddImage(parent, "Picture", std::move(sprite), UiImage::Fit::KeepAspect, tint);
}

Element<UiImage> Picture(SceneObject& parent, Icon icon, float size, Color tint) {
    return Picture(parent, Icons::Flat(icon), tint).Sized(size, size);
}

Element<UiImage> Plate(SceneObject& parent, Color color, float radius) {
    // Plates of one radius share a sprite, and the tint alone tells them apart.
    return AddImage(parent, "Plate", Sprites::RoundedRect(radius), UiImage::Fit::Sliced, color);
}

Element<UiImage> DropShadow(SceneObject& parent, float drop, float opacity) {
    constexpr float Spread = Sprites::SoftEdge * 0.4f;
    // Negative insets reach beyond the parent. The spread is 96 * 0.4 = 38.4, so a drop of 18
    // gives 56.4 below and 20.4 above: the shadow moves down without changing its height.
    return AddImage(parent, "Shadow", Sprites::SoftRect(), UiImage::Fit::Sliced, Hex(0x14123A, opacity))
        .Loose()
        .Inset({-Spread, -Spread - drop, -Spread, -Spread + drop});
}

Element<UiImage> Dimmer(SceneObject& root, float opacity) {
    // Far larger than the screen, so that its edges stay out of sight while the screen pops in and out.
    constexpr float Overhang = 3000;
    const auto dimmer = AddImage(root, "Dimmer", {}, UiImage::Fit::Stretch, Hex(0x1D1A52, opacity));
    // AddImage turned this off; without it the pointer would reach what lies behind the screen.
    dimmer->RaycastTarget = true;
    // A press anywhere on the screen then counts as one on a control, which the carousel and the runner ignore.
    auto& control = Ensure<Selectable>(root);
    // The control covers the whole screen, which must not change its look when pressed or switched
    // off.
    control.ShadeWhenPressed = control.GreyWhenOff = false;
    return dimmer.Inset(Edges::All(-Overhang));
}

Element<UiImage> Backdrop(SceneObject& root) {
    const auto backdrop = AddImage(root, "Backdrop", {}, UiImage::Fit::Stretch, Colors::White);
    backdrop->TopShade = Hex(0x3FA9F5);
    backdrop->BottomShade = Hex(0x4A48D8);
    return backdrop;
}

Element<RectTransform> Spinner(SceneObject& parent, float size, Color color) {
    const SpritePtr dots = Sprites::Painted("Spinner", {128, 128}, 1.5f, [](Painter& painter) {
        // Eight dots shrink from radius 14 to 7 and fade as they go. At 42 degrees apart the last
        // stands at 294, which leaves a gap between the ring's tail and its head.
        for (float dot = 0; dot < 8; ++dot)
            painter.Fill(Disc(14 - dot).At(0, 48).Turned(dot * 42), Colors::White.WithAlpha(1 - dot / 9));
    });
    const auto holder = Panel(parent, "Spinner").Sized(size, size);
    // Only the inner picture turns. The holder that is returned stays still, so a caller can place
    // it or give it tweens of its own.
    Spin(Picture(holder, dots, color).Sized(size, size), 1.1f);
    return holder;
}

} // namespace Kit
