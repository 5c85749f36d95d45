/*
 * Paints the shared sprites from code. Painted does the work for the others: it looks the name up
 * in the resources, and on a first request makes a texture whose painting is put off. The other
 * functions choose a name, a size and a border to go with their drawing.
 */
#include "content/screens/kit/Sprites.h"

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

using namespace Kit;

SpritePtr Sprites::Painted(std::string_view name, Vector2 size, float pixelsPerUnit,
                           const std::function<void(Painter&)>& paint, Edges border) {
    // The name alone is the key, so whatever changes the picture must be part of it: a second call
    // with the same name gets the first sprite, whatever size or callback it passes.
    return Resources::Shared<Sprite>(fmt::format("Sprites/{}", name), [=] {
        const Edges inPixels{border.Left * pixelsPerUnit, border.Bottom * pixelsPerUnit, border.Right * pixelsPerUnit,
                             border.Top * pixelsPerUnit};
        const bool sliced = border.Total() != Vector2{};
        // Captures by copy, since the painting may run after the caller's callback has gone.
        const auto paintAll = [=] {
            Painter painter(size.x, size.y, pixelsPerUnit);
            paint(painter);
            return painter.Finish();
        };
        // Painted in the background: building a screen only names its pictures, and drawing it waits for them.
        TexturePtr picture = Texture::Make(Painter::Extent(size, pixelsPerUnit), paintAll, {.Mipmaps = !sliced});
        return std::make_shared<Sprite>(std::move(picture), inPixels, pixelsPerUnit);
    });
}

SpritePtr Sprites::RoundedRect(float radius) {
    // Whole radii keep the number of sprites down: 43.8 and 44.2 both share RoundedRect44.
    radius = std::round(radius);
    // Leaves 4 units between the corners to stretch. Radius 44 gives a side of 92 and a slab of
    // 89, with 1.5 units round it for the blur.
    const float side = 2 * radius + 4;
    return Painted(
        fmt::format("RoundedRect{}", radius), {side, side}, 1,
        [=](Painter& painter) { painter.Blur(Slab(side - 3, side - 3, radius - 1), Colors::White, 3); },
        Edges::All(radius));
}

SpritePtr Sprites::SoftRect() {
    constexpr float Reach = SoftEdge + 16;
    // Reach is 112 and the disc's radius 64, so half of the 96-unit fade lies outside the disc and
    // ends at the border's inner edge.
    return Painted(
        "SoftRect", Vector2{2 * Reach + 8}, 0.25f,
        [](Painter& painter) { painter.Blur(Disc(Reach - SoftEdge / 2), Colors::White, SoftEdge); }, Edges::All(Reach));
}

SpritePtr Sprites::Sunburst() {
    return Painted("Sunburst", {256, 256}, 1, [](Painter& painter) {
        const Figure rays = Polygon({{0, 0}, Polar(140, -8), Polar(140, 8)}).Around(12);
        constexpr int Rings = 20;
        // The discs shrink from radius 125 to about 55. Their faint layers add up towards the
        // middle, which makes the rays fade outwards.
        for (int ring = 0; ring < Rings; ++ring)
            painter.Blur(rays & Disc(125 - 3.7f * float(ring)), Colors::White.WithAlpha(0.05f), 3);
        painter.Blur(Disc(50), Colors::White.WithAlpha(0.8f), 100);
    });
}
