/*
 * Draws the pictures for the avatars' info screens in code, when they are first loaded. Shapes are
 * built as figures, joined with `|`, cut with `&` and `-`, and placed by turning and moving them;
 * the painter then lays them down one over another. The order of the fills is therefore the depth
 * of the picture, from the sky at the back to badges and sparkles in front. The origin is the
 * middle of the card, with y pointing up.
 */
#include "content/avatars/InfoPictures.h"

#include "content/avatars/pieces/Paints.h"
#include "content/kit/Painter.h"
#include "content/screens/kit/Icons.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/foundation/resources/AvatarRsc.h"

using namespace Kit;
using namespace Toys;

namespace {

constexpr float Width = 300;
constexpr float Height = 180;
// Makes the finished picture 600 by 360 pixels.
constexpr float PixelsPerUnit = 2;

Figure Card() {
    // Leaves one unit free on each side, so the card's edge is not cut off by the picture's.
    return Slab(Width - 2, Height - 2, 20);
}

void PaintSky(Painter& painter, Color top, Color bottom) {
    painter.Fill(Card(), {top, bottom, Height / 2, -Height / 2});
    // One wedge 16 degrees wide, repeated 12 times round the middle, makes rays with gaps of 14
    // degrees. They are 200 long, beyond the corners at about 175, so the card has to trim them.
    painter.Fill(Polygon({{0, 0}, Polar(200, -8), Polar(200, 8)}).Around(12) & Card(), White.WithAlpha(0.16f));
}

void PaintWaves(Painter& painter, float level, float phase, Color color) {
    // A figure is a function that is negative inside. Here that is the part below a sine line,
    // which runs from 4 under `level` to 4 over it and repeats about every 57 units.
    const Figure water([=](Vector2 p) { return p.y - level - 4 * std::sin(p.x / 9 + phase); });
    // The same water is painted twice, the second time 4 units lower, and the white left showing
    // is the foam.
    painter.Fill(water & Card(), White).Fill(water.At(0, -4) & Card(), color);
}

void PaintSparkles(Painter& painter, std::initializer_list<Vector2> places, Color color) {
    for (const Vector2 place : places)
        painter.Fill(Polygon(StarOutline(4, 9, 3)).At(place.x, place.y), color);
}

/// A badge that reads "times two".
void PaintDouble(Painter& painter, Color color) {
    const Figure times = Stroke({{-6, -6}, {6, 6}}, 6) | Stroke({{-6, 6}, {6, -6}}, 6);
    // The stroke begins at (7, 1), where the arc ends: radius 9 at -40 degrees, raised by 7, is
    // about (6.9, 1.2). Moving one part means moving the other.
    const Figure two = Arc(9, -40, 170, 7).At(0, 7) | Stroke({{7, 1}, {-9, -15}, {10, -15}}, 7);
    // Turned while still at the origin and only then moved to the lower right corner, so that it
    // tilts about its own middle.
    const Figure sign = (times.At(-14, -6) | two.At(11, 0)).Turned(8).At(105, -48);
    // The grown copy goes underneath and shows as a border 5 units wide.
    painter.Fill(sign.Grown(5), color).Fill(sign, White);
}

void PaintPool(Painter& painter) {
    PaintSky(painter, Sky, Ice);
    // The parts are described upright round the origin, and this one tilt keeps them together. A
    // new part has to go through it as well.
    const auto tumbling = [](const Figure& figure) { return figure.Turned(-18).At(0, 4); };
    // `below` reaches up to y = 14, so taking it from the disc of the cap leaves just the dome
    // above that line. `eyes` is filled twice, first grown by 1.5 as a dark rim.
    const Figure eyes = Oval(19, 21).At(16, -5).Mirrored(), below = Slab(120, 60, 0).At(0, -16);
    // Arms and body come first, so that the head covers where they join. The body is cut by the
    // card after the tilt, which keeps the card's edge straight. The glints in the eyes are placed
    // one by one, at -17 and 13, because both lie 2 units left of their pupils at -15 and 15;
    // mirroring would put them on opposite sides.
    painter.Fill(tumbling(Stroke({{30, -45}, {62, -22}}, 16).Mirrored()), Orange)
        .Fill(tumbling(Disc(12).At(68, -15).Mirrored()), White)
        .Fill(tumbling(Oval(66, 70).At(0, -62)) & Card(), Orange)
        .Fill(tumbling(Oval(86, 78)), FairSkin)
        .Fill(tumbling(Oval(20, 12).At(10, 13).Mirrored() | Oval(20, 14).At(28, 12).Mirrored()), Hex(0xE8702A))
        .Fill(tumbling(Oval(14, 26).At(44, -2).Mirrored()), Yellow)
        .Fill(tumbling(Disc(47).At(0, 5) - below), Blue)
        .Fill(tumbling(Stroke({{-45, 16}, {45, 16}}, 7)), White)
        .Fill(tumbling(Disc(12).At(12, 35).Mirrored()), Yellow)
        .Fill(tumbling(Disc(7.5f).At(12, 35).Mirrored()), Ice)
        .Fill(tumbling(Oval(11, 7).At(29, -19).Mirrored()), Pink)
        .Fill(tumbling(eyes.Grown(1.5f)), Ink)
        .Fill(tumbling(eyes), White)
        .Fill(tumbling(Oval(14, 16).At(15, -5).Mirrored()), Ink)
        .Fill(tumbling(Disc(2.5f).At(-17, -2) | Disc(2.5f).At(13, -2)), White)
        .Fill(tumbling(Disc(12).At(0, -19) & Slab(30, 20, 0).At(0, -29)), Wine);
    // Painted after the figure, so that the water hides its lower part.
    PaintWaves(painter, -52, 0, Hex(0x1FB6E8));
    // The third number is the drop's radius.
    for (const Vector3 drop :
         {Vector3{-92, -28, 7}, {-108, -6, 5}, {-70, 48, 4}, {88, -30, 7}, {104, -4, 5}, {84, 22, 4}})
        painter.Fill(Disc(drop.z).At(drop.x, drop.y), White);
    PaintSparkles(painter, {{-112, 56}, {72, 62}, {120, 44}}, Yellow);
}

void PaintSavings(Painter& painter) {
    PaintSky(painter, Gold, Hex(0xFFEBA8));
    // Each coin is three layers, and the face of 15.5 on a disc of 19 leaves a rim 3.5 wide.
    for (const Vector2 place : {Vector2{-20, 52}, {62, 50}, {102, 18}, {-108, 44}})
        painter.Fill(Disc(19).At(place.x, place.y), Hex(0xE08A12))
            .Fill(Disc(15.5f).At(place.x, place.y), Yellow)
            .Fill(Polygon(StarOutline(5, 10, 5)).At(place.x, place.y), Hex(0xE08A12));
    // Shifts the whole pig left and down, away from the badge in the right corner.
    const auto placed = [](const Figure& figure) { return figure.At(-20, -20); };
    const Figure ears = Polygon({{22, 36}, {52, 56}, {54, 20}}).Grown(4).Mirrored();
    // Ears and feet are filled before the body, which covers their inner ends.
    painter.Fill(placed(ears | Slab(24, 30, 9).At(28, -44).Mirrored()), Rose)
        .Fill(placed(Oval(128, 100)), {Hex(0xFFC2D6), Pink, 30, -70})
        .Fill(placed(Slab(40, 7, 3.5f).At(0, 40)), Wine)
        .Fill(placed(Oval(42, 30).At(0, -14)), Rose)
        .Fill(placed(Oval(7, 12).At(8, -14).Mirrored()), Wine)
        .Fill(placed(Oval(15, 20).At(29, 10).Mirrored()), Ink)
        .Fill(placed(Disc(3).At(27, 14) | Disc(3).At(-31, 14)), White);
    PaintDouble(painter, Wine);
}

void PaintMagic(Painter& painter) {
    PaintSky(painter, Purple, Pink);
    const Figure shield = Icons::Shape(Icon::Shield);
    // The second shield is larger and overlaps the first. Each is filled together with its own
    // border before the next one, so the front border stays whole.
    for (const Figure& copy : {shield.Turned(-14).At(66, 18), shield.Scaled(1.15f).Turned(8).At(10, -4)})
        painter.Fill(copy.Grown(5), White).Fill(copy, {Hex(0x8CEBFF), Hex(0x22B4E0)});
    const Figure star = Polygon(StarOutline(5, 26, 13)).Grown(3).Turned(-20).At(-78, 28);
    // The stick ends at (-80, 24), under the star at (-78, 28), so stick, glow and star have to be
    // painted in this order for the star to hide the end.
    painter.Fill(Stroke({{-118, -62}, {-80, 24}}, 8), White).Blur(star.Grown(6), Cream, 20).Fill(star, {Yellow, Gold});
    PaintSparkles(painter, {{-122, 58}, {-34, 62}, {-56, -44}, {126, 58}, {-124, 4}}, White);
    PaintDouble(painter, Navy);
}

/// A skiff under sail, heeling by `heel` degrees.
void PaintRegatta(Painter& painter, Color hull, Color jib, float heel) {
    PaintSky(painter, Sky, Ice);
    const Figure cloud = Slab(58, 16, 8) | Disc(13).At(-8, 8) | Disc(9).At(10, 7);
    painter.Fill(Disc(20).At(108, 52), Yellow).Fill(cloud.At(-102, 46), White);
    // The far water goes behind the boat and the near water, painted last, in front of it, so the
    // hull seems to sit between them.
    PaintWaves(painter, -30, 2, Hex(0x45C8F0));
    // Turning comes before lowering, so the boat heels about a point in its hull and not about the
    // middle of the card.
    const auto afloat = [&](const Figure& figure) { return figure.Turned(heel).At(0, -38); };
    const Figure boat = Polygon({{-62, 14}, {70, 14}, {44, -16}, {-50, -16}}).Grown(4);
    // The mast goes first and the hull after the sails, so the hull covers the mast's foot. The
    // white stripe is a band from y = 4 to 10, cut to the outline of the hull.
    painter.Fill(afloat(Stroke({{0, 10}, {0, 110}}, 5)), Brown)
        .Fill(afloat(Polygon({{-7, 28}, {-7, 104}, {-60, 28}}).Grown(2)), White)
        .Fill(afloat(Polygon(StarOutline(5, 12, 6)).At(-24, 48)), hull)
        .Fill(afloat(Polygon({{7, 28}, {7, 94}, {54, 28}}).Grown(2)), jib)
        .Fill(afloat(boat), hull)
        .Fill(afloat(boat & Slab(160, 6, 0).At(0, 7)), White);
    PaintWaves(painter, -52, 0, Hex(0x1F9BE0));
}

// `paint` is a plain function pointer, so a painter that takes more arguments has to be wrapped in
// a lambda without captures, with its values written inside.
void Register(AvatarRsc avatar, void (*paint)(Painter&)) {
    Resources::Register("AvatarInfo/" + ToString(avatar), [paint] {
        // Runs on loading, and each call starts with a painter of its own.
        Painter painter(Width, Height, PixelsPerUnit);
        paint(painter);
        return std::make_shared<Sprite>(Texture::Make(painter.Finish()));
    });
}

} // namespace

void RegisterAvatarInfoPictures() {
    using enum AvatarRsc;
    Register(A000_ZonkBoy, PaintPool);
    Register(A009_PiggyBank, PaintSavings);
    Register(A030_Fairy, PaintMagic);
    // The two skiffs share one drawing and lean to opposite sides, this one gently and the next
    // one steeply.
    Register(A061_SkiffGirl, [](Painter& painter) { PaintRegatta(painter, Teal, Orange, 6); });
    Register(A062_SkiffBoy, [](Painter& painter) { PaintRegatta(painter, Red, Yellow, -32); });
}
