/*
 * Paints the pictures that belong to single screens out of geometric figures, with no image files.
 * The public functions give each picture a name that contains all the values it depends on, and
 * pass a painter that captures those values by copy. ModeLook is the one place where a mode gets
 * its icon and colour, so buttons and badges agree. Figures filled later cover earlier ones, and
 * so outlines and shadows come first.
 */
#include "content/screens/art/Drawings.h"

#include "content/kit/Tints.h"
#include "content/screens/kit/Icons.h"
#include "content/screens/kit/Palette.h"
#include "content/screens/kit/Sprites.h"
#include "engine/core/Format.h"

using namespace Kit;

namespace {

constexpr Vector2 HintSize{300, 300};

// Endless has no case of its own and gets the default look, as does any mode that is not listed.
std::pair<Icon, Color> ModeLook(GameMode mode) {
    switch (mode) {
    case GameMode::Challenge:
        return {Icon::Flag, Palette::Orange};
    case GameMode::Versus:
        return {Icon::Bolt, Palette::Leave};
    case GameMode::Scream:
        return {Icon::Microphone, Palette::Violet};
    case GameMode::Royale:
        return {Icon::Crown, Hex(0xF7B21E)};
    default:
        return {Icon::Infinity, Palette::Plain};
    }
}

void PaintFinger(Painter& painter, bool pressing) {
    const Vector2 tip{-26, 72};
    // A disc and a ring around the touched point, filled first so that the hand lies over them.
    if (pressing)
        painter.Fill(Disc(48).At(tip.x, tip.y), Palette::Coin)
            .Fill(Disc(66).Edge(9).At(tip.x, tip.y), Palette::Coin.WithAlpha(0.8f));

    // The hand is drawn with its fingertip at the origin, so scaling and turning leave the tip
    // where it is. Pressing puts the tip exactly on the mark at {-26, 72}; otherwise it hovers at
    // {-18, 64}, a little larger.
    const auto placed = [&](const Figure& part) {
        return pressing ? part.Scaled(0.92f).Turned(12).At(tip.x, tip.y) : part.Turned(12).At(tip.x + 8, tip.y - 8);
    };
    const Figure glove = Stroke({{0, 0}, {0, -100}}, 38) | Stroke({{34, -58}, {34, -100}}, 36) |
                         Stroke({{66, -68}, {66, -104}}, 34) | Slab(102, 84, 38).At(32, -124) |
                         Stroke({{-44, -94}, {-8, -138}}, 34);
    const Figure creases = Stroke({{18, -54}, {18, -84}}, 6) | Stroke({{51, -62}, {51, -88}}, 6);
    const Figure cuff = Slab(92, 28, 12).At(32, -174);
    // Glove and cuff are joined before they are grown by 8, which gives one outline around both
    // and no line between them.
    painter.Fill(placed((glove | cuff).Grown(8)), Palette::Ink)
        .Fill(placed(glove), {Colors::White, Hex(0xD5DCFA), 20, -100})
        .Fill(placed(creases), Palette::Ink)
        .Fill(placed(cuff), Palette::Plain);
}

void PaintShouter(Painter& painter, bool shouting) {
    // Moves the face left to make room for the sound waves. The outer one reaches 152 - 34 = 118,
    // and with half its width and its outline 130, within the 150 that HintSize allows.
    constexpr float X = -34;
    painter.Fill(Disc(100).At(X, 0), Palette::Ink).Fill(Disc(92).At(X, 0), {Hex(0xFFE27A), Hex(0xFFB52E), 90, -90});
    if (!shouting) {
        // Mirrored comes before At, so the second eye is reflected about the face's own axis and
        // not about the middle of the picture. The extra 14 turns the features towards the right.
        painter.Fill(Oval(20, 30).At(30, 22).Mirrored().At(X + 14, 0), Palette::Ink)
            .Fill(Disc(15).At(52, -16).Mirrored().At(X + 12, 0), Palette::Leave.WithAlpha(0.5f))
            .Fill(Oval(22, 26).At(X + 14, -36), Palette::Ink);
        return;
    }
    const Figure mouth = Oval(84, 76).At(X + 14, -34);
    const Figure waves = (Arc(122, -24, 24, 12) | Arc(152, -26, 26, 12)).At(X, 0);
    painter.Fill(Stroke({{44, 48}, {20, 34}, {44, 22}}, 10).Mirrored().At(X + 14, 0), Palette::Ink)
        .Fill(mouth, Palette::Ink)
        .Fill(mouth.Grown(-6) & Disc(30).At(X + 14, -72), Palette::Leave)
        .Fill(waves.Grown(6), Palette::Ink)
        .Fill(waves, Colors::White);
}

} // namespace

Color Drawings::ModeColor(GameMode mode) {
    return ModeLook(mode).second;
}

SpritePtr Drawings::ModeBadge(GameMode mode) {
    return Sprites::Painted(Format("Modes/{0}", mode), {128, 128}, 1.4f, [mode](Painter& painter) {
        // A disc of 55 on one of 62 leaves a white rim of 7 units. The symbol is filled twice,
        // first dark and 4 units lower as its shadow.
        const auto [icon, color] = ModeLook(mode);
        const Figure symbol = Icons::Shape(icon).Scaled(0.84f);
        painter.Fill(Disc(62), Colors::White)
            .Fill(Disc(55), {Lighter(color, 0.15f), Darker(color, 0.15f), 55, -55})
            .Fill(symbol.At(0, -4), Darker(color, 0.5f))
            .Fill(symbol, Colors::White);
    });
}

SpritePtr Drawings::Finger(bool pressing) {
    return Sprites::Painted(Format("Finger{0}", int(pressing)), HintSize, 1,
                            [pressing](Painter& painter) { PaintFinger(painter, pressing); });
}

SpritePtr Drawings::Shouter(bool shouting) {
    return Sprites::Painted(Format("Shouter{0}", int(shouting)), HintSize, 1,
                            [shouting](Painter& painter) { PaintShouter(painter, shouting); });
}

SpritePtr Drawings::StripedPill(Vector2 size) {
    return Sprites::Painted(Format("StripedPill{0}", size), size, 0.5f, [size](Painter& painter) {
        // The distance to the nearest stripe's edge, repeating every 64 units: -16 at x = 0, 0 at
        // x = 16 and 16 at x = 32, so stripes and gaps are both 32 wide. Only the stripes are
        // turned, not the pill that cuts them.
        const Figure stripes([](Vector2 point) { return std::abs(std::remainder(point.x, 64.f)) - 16; });
        painter.Fill(stripes.Turned(-35) & Slab(size.x, size.y, size.y / 2), Colors::White);
    });
}
