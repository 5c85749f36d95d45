/*
 * Paints two logos and the app icon from vector figures. Letters, streaks and stars become
 * cushions, which PaintSticker lays down in layers from the widest rim inward, while the berry and
 * the maker's letters are filled directly. The public functions hand a paint function to Sprites
 * or Resources instead of painting on the spot. Later fills cover earlier ones, so the order of
 * calls and of list entries decides what lies on top.
 */
#include "content/screens/art/Logos.h"

#include "content/kit/Tints.h"
#include "content/screens/art/Lettering.h"
#include "content/screens/kit/Icons.h"
#include "content/screens/kit/Palette.h"
#include "content/screens/kit/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

using namespace Kit;

namespace {

constexpr Color DeepInk = Hex(0x1D1A52);

/// A padded shape of a logo.
struct Cushion {
    Figure Shape;
    Color Paint;
    float Y = 0; ///< Of its middle.
    // Scales the shading only, as the shape comes already scaled: the star is drawn at 0.95 but
    // shaded at 0.6.
    float Size = 1;
};

// Turns the letter before moving it, since a turn after the move would swing it round the origin.
Cushion Letter(char letter, Color paint, Vector2 at, float degrees, float size) {
    return {Lettering::Capital(letter).Scaled(size).Turned(degrees).At(at.x, at.y), paint, at.y, size};
}

void PaintCushion(Painter& painter, const Cushion& cushion) {
    const auto& [shape, paint, y, size] = cushion;
    const Figure inner = shape.Grown(-5 * size);
    // From back to front: the ink round the lip, the ink round the face, the dark lip 10 units
    // down, and the face. Its gradient depends on the middle, so the first T, at 92 and size 1.3,
    // runs from 170 down to 79. The highlight is what is left of the inner shape once a copy
    // shifted right and down is cut from it: a sliver along the upper left edges.
    painter.Fill(shape.Grown(6).At(0, -11), DeepInk)
        .Fill(shape.Grown(6), DeepInk)
        .Fill(shape.At(0, -10), Darker(paint, 0.42f))
        .Fill(shape, {Lighter(paint, 0.42f), paint, y + 60 * size, y - 10 * size})
        .Blur(inner - inner.At(2 * size, -6 * size), Colors::White.WithAlpha(0.8f), 2.5f);
}

/// Later cushions overlap earlier ones, and all share one white rim.
void PaintSticker(Painter& painter, const std::vector<Cushion>& cushions) {
    // Each layer goes round all cushions before the next begins. Done cushion by cushion, the rim
    // of a later letter would cover the face of its neighbour.
    for (const Cushion& cushion : cushions)
        painter.Fill(cushion.Shape.Grown(26).At(0, -20), Hex(0x9FB0F0));
    for (const Cushion& cushion : cushions)
        painter.Fill(cushion.Shape.Grown(26).At(0, -7), Colors::White);
    // Grown by 14 inside a rim grown by 26, this leaves 12 units of white showing.
    for (const Cushion& cushion : cushions)
        painter.Fill(cushion.Shape.Grown(14).At(0, -7), DeepInk);
    for (const Cushion& cushion : cushions)
        PaintCushion(painter, cushion);
}

void PaintGameLogo(Painter& painter) {
    // A bar that rises by 6% of its length: from -340 to -235 it climbs 6.3 units.
    const auto streak = [](float from, float to, float y) {
        return Cushion{Stroke({{from, y}, {to, y + (to - from) * 0.06f}}, 20), Palette::Shield, y, 0.5f};
    };
    const auto star = [](Vector2 at, float degrees, float size) {
        return Cushion{Icons::Shape(Icon::Star).Scaled(size).Turned(degrees).At(at.x, at.y), Palette::Coin, at.y, 0.6f};
    };
    // Listed from back to front: the streaks lie under the letters, and the lower word over the
    // upper one.
    PaintSticker(painter, {
                              streak(-340, -235, -62),
                              streak(-395, -245, -106),
                              streak(-325, -255, -144),
                              Letter('T', Palette::Leave, {-368, 92}, 10, 1.3f),
                              Letter('U', Palette::Orange, {-226, 100}, -3, 1.16f),
                              Letter('M', Palette::Go, {-76, 118}, 5, 1.16f),
                              Letter('B', Palette::Shield, {76, 108}, -6, 1.16f),
                              Letter('L', Palette::Violet, {204, 120}, 5, 1.16f),
                              Letter('E', Palette::Leave, {340, 108}, -19, 1.2f),
                              Letter('R', Palette::Coin, {-128, -84}, -7, 1.48f),
                              Letter('U', Palette::Coin, {42, -76}, -7, 1.48f),
                              Letter('N', Palette::Coin, {218, -68}, -7, 1.48f),
                              star({366, -66}, -16, 0.95f),
                          });
}

void PaintBerry(Painter& painter, Vector2 at) {
    // Two discs of radius 62 with their middles 76 apart share a lens 48 wide and about 98 high.
    const Figure leaf = Disc(62).At(-38, 0) & Disc(62).At(38, 0);
    // Raised by 42 before the turn, the leaves fan out from near their lower tips. The upright one
    // comes last, on top and undarkened, while the outer two are darkened by 52 / 240, about 0.22.
    for (const float degrees : {52.f, -52.f, 0.f})
        painter.Fill(leaf.At(0, 42).Turned(degrees).At(at.x, at.y + 70), Darker(Palette::Go, std::abs(degrees) / 240));
    // The middle drupe comes last, so that it covers the edges of those around it.
    for (const Vector2 place :
         {Vector2{0, -92}, {-32, -50}, {32, -50}, {-62, 0}, {62, 0}, {-36, 50}, {36, 50}, {0, 0}}) {
        const Vector2 middle = at + place;
        const Figure drupe = Disc(36).At(middle.x, middle.y);
        painter.Fill(drupe.Grown(5), DeepInk)
            .Fill(drupe, {Hex(0xC58BFF), Hex(0x7A3FE0), middle.y + 36, middle.y - 30})
            .Fill(Disc(8).At(middle.x - 12, middle.y + 14), Colors::White.WithAlpha(0.8f));
    }
}

void PaintMakerLogo(Painter& painter) {
    PaintBerry(painter, {0, 60});
    // Positions before scaling: the 0.8 below shrinks the gaps along with the letters, so the
    // first B moves from -368 to -294.4.
    constexpr std::pair<char, float> Word[] = {{'B', -368}, {'R', -247}, {'A', -122}, {'M', 20},
                                               {'B', 156},  {'L', 267},  {'E', 372}};
    for (const auto& [letter, x] : Word)
        painter.Fill(Lettering::Capital(letter).Grown(-3).At(x, 0).Scaled(0.8f).At(0, -170), Colors::White);
}

Image PaintAppIcon() {
    Painter painter(256, 256, 0.5f);
    painter.Fill(Slab(248, 248, 60), {Hex(0x6CCBFF), Palette::Plain, 120, -120});
    PaintSticker(painter, {Letter('T', Palette::Coin, {-4, 4}, -14, 1.15f)});
    return painter.Finish();
}

} // namespace

SpritePtr Logos::Game() {
    return Sprites::Painted("Logos/Game", GameSize, 1, PaintGameLogo);
}

SpritePtr Logos::Maker() {
    return Sprites::Painted("Logos/Maker", GameSize, 1, PaintMakerLogo);
}

void RegisterAppIcon() {
    // Registers a function, not a finished texture; each call of it paints the icon afresh.
    Resources::Register("Textures/AppIcon", [] { return Texture::Make(PaintAppIcon()); });
}
