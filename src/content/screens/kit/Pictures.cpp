#include "content/screens/kit/Pictures.h"

#include "content/screens/kit/Sprites.h"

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
    return AddImage(parent, "Plate", Sprites::RoundedRect(radius), UiImage::Fit::Sliced, color);
}

Element<UiImage> DropShadow(SceneObject& parent, float drop, float opacity) {
    constexpr float Spread = Sprites::SoftEdge * 0.4f;
    return AddImage(parent, "Shadow", Sprites::SoftRect(), UiImage::Fit::Sliced, Hex(0x14123A, opacity))
        .Loose()
        .Inset({-Spread, -Spread - drop, -Spread, -Spread + drop});
}

Element<UiImage> Dimmer(SceneObject& root, float opacity) {
    // Far larger than the screen, so that its edges stay out of sight while the screen pops in and out.
    constexpr float Overhang = 3000;
    const auto dimmer = AddImage(root, "Dimmer", {}, UiImage::Fit::Stretch, Hex(0x1D1A52, opacity));
    dimmer->RaycastTarget = true;
    return dimmer.Inset(Edges::All(-Overhang));
}

} // namespace Kit
