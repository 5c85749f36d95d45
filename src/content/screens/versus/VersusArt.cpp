/*
 * Paints the pictures of versus mode from simple figures: the portraits of both sides, the unknown
 * rival, the search ring, the heaps of coins and the pot. Each public function asks Sprites for a
 * named picture and passes a closure that paints it, so the name has to contain whatever changes
 * the result. Portraits are layered as disc, head and face, and the heaps and the pot share one
 * way of stacking coins.
 */
#include "content/screens/versus/VersusArt.h"

#include "content/kit/Tints.h"
#include "content/screens/kit/Icons.h"
#include "content/screens/kit/Sprites.h"
#include "engine/core/Format.h"

using namespace Kit;

namespace {

constexpr Vector2 DiscSize{260, 260};
// With its white rim of 12 the disc is 252 wide, which leaves 4 free on each side of the 260
// picture.
constexpr float DiscRadius = 114;

void PaintDisc(Painter& painter, Color color) {
    painter.Fill(Disc(DiscRadius + 12), Colors::White)
        .Fill(Disc(DiscRadius), {Lighter(color, 0.25f), Darker(color, 0.12f), DiscRadius, -DiscRadius});
}

void PaintHead(Painter& painter, Color side, bool crowned) {
    const Figure key = Stroke({{0, 40}, {0, 76}}, 13) | (Disc(19) - Disc(7)).At(20, 82).Mirrored();
    const Figure crown = Polygon({{-44, 40}, {44, 40}, {54, 88}, {25, 68}, {0, 98}, {-25, 68}, {-54, 88}}).Grown(4);
    const Figure top = crowned ? crown : key;
    const Figure head = Slab(152, 128, 58).At(0, -14) | Disc(17).At(78, -18).Mirrored();
    // The shoulders are cut to the disc, so they don't spill over its white rim.
    const Figure body = Slab(124, 90, 44).At(0, -112) & Disc(DiscRadius);
    const Color edge = Darker(side, 0.55f);
    painter.Fill(body, Darker(side, 0.35f))
        .Fill((top | head).Grown(5), edge)
        .Fill(top, {Hex(0xFFE27A), Hex(0xFFB52E), 100, 50})
        .Fill(head, {Colors::White, Lighter(side, 0.72f), 10, -80})
        .Fill(Oval(26, 16).At(50, -36).Mirrored(), Palette::Leave.WithAlpha(0.4f));
}

void PaintFace(Painter& painter, Mood mood, float gaze) {
    if (mood == Mood::Happy) {
        // The slab keeps only the part of the disc below -28, which gives an open mouth with a
        // flat upper edge.
        const Figure mouth = Disc(26).At(0, -28) & Slab(60, 34, 4).At(0, -45);
        painter.Fill(Arc(14, 10, 170, 9).At(32, -10).Mirrored() | mouth.Grown(2), Palette::Ink)
            .Fill(mouth.Grown(-2) & Disc(16).At(0, -58), Palette::Leave);
        // A happy face has closed eyes, so the gaze plays no part in it.
        return;
    }
    painter.Fill(Oval(26, 36).At(31, -8).Mirrored().At(gaze, 0), Palette::Ink)
        .Fill((Disc(5.5f).At(34, 0) | Disc(5.5f).At(-28, 0)).At(gaze, 0), Colors::White);
    if (mood == Mood::Keen) {
        const Figure brows = Stroke({{18, 17}, {44, 25}}, 7).Mirrored();
        painter.Fill((brows | Arc(22, 215, 325, 8).At(0, -28)).At(gaze, 0), Palette::Ink);
    } else if (mood == Mood::Sad) {
        const Figure tear = Disc(9).At(48, -40) | Polygon({{40, -36}, {56, -36}, {48, -20}});
        painter.Fill(Stroke({{18, 26}, {44, 17}}, 7).Mirrored() | Arc(20, 40, 140, 8).At(0, -64), Palette::Ink)
            .Fill(tear, Palette::Shield);
    } else {
        // What remains is the level mood, with a straight mouth and no brows.
        painter.Fill(Stroke({{-15, -46}, {15, -46}}, 8), Palette::Ink);
    }
}

void PaintCoin(Painter& painter, float x, float y, float radius) {
    painter.Fill(Disc(radius * 1.12f).At(x, y), Hex(0xB06A12))
        .Fill(Disc(radius).At(x, y), {Hex(0xFFE98C), Hex(0xFFBE2E), y + radius, y - radius})
        .Fill(Icons::Shape(Icon::Star).Scaled(radius / 72).At(x, y), Hex(0xF09A1A));
}

/// From the top down, so that each row overlaps the one behind it. `y` is the middle of the lowest.
void PaintHeap(Painter& painter, int rows, float radius, float y) {
    // Row `count` holds that many coins, centred on zero. Centres are 1.6 radii apart, less than a
    // coin's width, so neighbours overlap; three coins of radius 10 stand at -16, 0 and 16.
    for (int count = 1; count <= rows; ++count)
        for (int coin = 0; coin < count; ++coin)
            PaintCoin(painter, (float(coin) - float(count - 1) / 2) * radius * 1.6f,
                      y + float(rows - count) * radius * 1.05f, radius);
}

} // namespace

SpritePtr VersusArt::Portrait(Color side, Mood mood) {
    const bool isRival = side == Rival;
    // The name tells sides apart only as rival or not, so pass just Own or Rival: a third colour
    // would share its name with Own.
    return Sprites::Painted(Format("Versus/{0}{1}", mood, int(isRival)), DiscSize, 1.4f, [=](Painter& painter) {
        PaintDisc(painter, side);
        PaintHead(painter, side, mood == Mood::Happy);
        // The player looks to the right and the rival to the left, so that they face each other
        // when the player stands on the left.
        PaintFace(painter, mood, mood != Mood::Keen ? 0.f : isRival ? -8.f : 8.f);
    });
}

SpritePtr VersusArt::Stranger() {
    return Sprites::Painted("Versus/Stranger", DiscSize, 1, [](Painter& painter) {
        const Figure mark = Icons::Shape(Icon::Question).Scaled(1.5f);
        PaintDisc(painter, Rival);
        painter.Fill(mark.At(0, -7), Darker(Rival, 0.45f)).Fill(mark, Colors::White);
    });
}

SpritePtr VersusArt::Ring() {
    // The ring is white so that the caller's tint sets its colour.
    return Sprites::Painted("Versus/Ring", DiscSize, 1,
                            [](Painter& painter) { painter.Fill(Disc(122).Edge(10), Colors::White); });
}

SpritePtr VersusArt::Heap(int rows) {
    return Sprites::Painted(Format("Versus/Heap{0}", rows), {190, 160}, 1.2f, [rows](Painter& painter) {
        // The lowest row measures 2 * radius * (1 + 0.8 * (rows - 1)), so this radius makes it 168
        // wide. Three rows get about 32; one or two would get 84 and 47, and are held at 44 to
        // keep the coins from growing too big.
        const float radius = 84 / (1 + 0.8f * float(rows - 1));
        const float fitted = std::min(radius, 44.f);
        // Rows are 1.05 radii apart, so lowering the first by half of that for each further row
        // centres the heap.
        PaintHeap(painter, rows, fitted, -float(rows - 1) * fitted * 0.525f);
    });
}

SpritePtr VersusArt::Pot(bool heaped) {
    return Sprites::Painted(Format("Versus/Pot{0}", int(heaped)), {440, 400}, 1, [heaped](Painter& painter) {
        const Color iron = Hex(0x5A4FC4);
        // The slab cuts the oval off flat at 50, and the rim, which spans 29 to 83, hides the cut.
        const Figure belly = Oval(380, 270).At(0, -46) & Slab(440, 260, 0).At(0, -80);
        const Figure feet = Disc(30).At(104, -162).Mirrored();
        const Figure rim = Slab(372, 54, 27).At(0, 56);
        if (heaped)
            PaintHeap(painter, 6, 29, 36);
        painter.Fill((belly | feet | rim).Grown(7), Palette::Ink)
            .Fill(feet, Darker(iron, 0.35f))
            .Fill(belly, {iron, Darker(iron, 0.4f), 20, -180})
            .Fill(Arc(150, 176, 206, 13).At(-8, -30), Colors::White.WithAlpha(0.3f))
            .Fill(rim.At(0, -12) & belly, Palette::Ink.WithAlpha(0.45f))
            .Fill(rim, {Lighter(iron, 0.4f), Lighter(iron, 0.1f), 80, 30});
    });
}
