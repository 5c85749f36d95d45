/*
 * Paints the icon sprites of the interface. Both variants pass a callback to Sprites::Painted,
 * under a name that holds the icon and the variant, so that each has its own shared picture. The
 * callbacks meet in Paint, which gives the coin and the shield their own colours and fills another
 * icon in white.
 */
#include "content/screens/kit/Icons.h"

#include "content/screens/kit/Palette.h"
#include "content/screens/kit/Sprites.h"

#include <fmt/format.h>

using namespace Kit;

namespace {

// Shapes reach 45 units from the origin and half the side is 54, so the 6-unit outline ends at 51
// and is not clipped.
constexpr float Side = 108;
constexpr float PixelsPerUnit = 1.6f;

void PaintCoin(Painter& painter) {
    const Figure star = Icons::Shape(Icon::Star).Scaled(0.48f);
    painter.Fill(Disc(42), {Hex(0xFFE27A), Hex(0xF59E1B), 42, -42})
        .Fill(Disc(32), {Hex(0xF5A623), Hex(0xFFC93C), 32, -10})
        .Fill(star.At(0, -2), Hex(0xE08A12))
        .Fill(star.At(0, 1), Hex(0xFFF3B8))
        .Fill(Arc(37, 105, 150, 4), Colors::White.WithAlpha(0.85f));
}

void PaintShield(Painter& painter) {
    const Figure shield = Icons::Shape(Icon::Shield);
    painter.Fill(shield, {Colors::White, Hex(0xBFEFFF), 42, -42})
        .Fill(shield.Grown(-8), {Palette::Shield, Hex(0x1E9BE8), 30, -36})
        .Fill(shield.Grown(-8) & Slab(50, 100, 0).At(-25, 0), Colors::White.WithAlpha(0.28f));
}

Painter& Paint(Painter& painter, Icon icon) {
    if (icon == Icon::Coin)
        PaintCoin(painter);
    else if (icon == Icon::Shield)
        PaintShield(painter);
    else
        painter.Fill(Icons::Shape(icon), Colors::White);
    return painter;
}

} // namespace

SpritePtr Icons::Flat(Icon icon) {
    return Sprites::Painted(fmt::format("Icons/{}", ToString(icon)), {Side, Side}, PixelsPerUnit,
                            [icon](Painter& painter) { Paint(painter, icon); });
}

SpritePtr Icons::Outlined(Icon icon) {
    // The grown ink shape goes down first: painted after the icon, it would cover it.
    return Sprites::Painted(
        fmt::format("Icons/{}Outlined", ToString(icon)), {Side, Side}, PixelsPerUnit,
        [icon](Painter& painter) { Paint(painter.Fill(Shape(icon).Grown(6), Palette::Ink), icon); });
}
