/*
 * Gives the outline of each icon as one figure around the origin, with y upward and angles counted
 * anticlockwise from the right. Shape picks the icon, building the simple ones in place and
 * leaving the longer ones to the helpers above it. Figures are joined with `|`, cut with `-` and
 * intersected with `&`, which bind in the order `-`, `&`, `|`. Mirrored keeps the figure and adds
 * its reflection, so symmetrical icons describe their right half only.
 */
#include "content/screens/kit/Icons.h"

using namespace Kit;

namespace {

Figure Triangle(float size) {
    return Polygon({Polar(size, 0), Polar(size, 120), Polar(size, 240)});
}

// Growing rounds the tips and makes up the length taken off before: for 45 they lie at 38.25 and
// gain 6.75.
Figure FivePointStar(float radius) {
    return Polygon(StarOutline(5, radius * 0.85f, radius * 0.4f)).Grown(radius * 0.15f);
}

// The growth is a fixed 3 units, so a small twinkle looks softer than a large one.
Figure Twinkle(float radius) {
    return Polygon(StarOutline(4, radius, radius * 0.3f)).Grown(3);
}

// The clapper is a disc cut off above -30. The bell's rim ends at -25, which leaves a gap of 5
// between them.
Figure Bell() {
    return Slab(50, 62, 25).At(0, 6) | Polygon({{-21, 0}, {21, 0}, {32, -21}, {-32, -21}}).Grown(4) |
           Disc(7).At(0, 37) | (Disc(11).At(0, -31) - Slab(40, 20, 0).At(0, -20));
}

Figure Bug() {
    const Figure legs = Stroke({{20, 8}, {36, 18}}, 7) | Stroke({{20, -8}, {39, -8}}, 7) |
                        Stroke({{18, -22}, {34, -34}}, 7) | Stroke({{7, 30}, {16, 41}}, 6);
    const Figure seams = Stroke({{0, 10}, {0, -26}}, 5) | Slab(44, 5, 0).At(0, 15);
    // The seams are cut from the body before the legs join it, so that they can't cut the legs.
    return ((Slab(50, 60, 24).At(0, -10) | Disc(16).At(0, 20)) - seams) | legs.Mirrored();
}

// The box ends at 0 and the lid begins at 4, and that gap sets them apart. The upright ribbon is a
// gap too, 9 wide, and only the bow is mirrored.
Figure Gift() {
    const Figure box = Slab(66, 40, 7).At(0, -20) | Slab(80, 18, 6).At(0, 13);
    return (box - Slab(9, 90, 0)) | Oval(26, 16).Edge(7).Turned(28).At(13, 33).Mirrored();
}

Figure Globe() {
    const Figure meridians = Arc(48, -48, 48, 6).At(-31, 0).Mirrored();
    // The bars are 80 wide and would reach 40 to each side, so the disc of 38 trims them along
    // with the meridians.
    return Disc(37).Edge(8) | ((meridians | Slab(80, 6, 0).At(0, 13) | Slab(80, 6, 0).At(0, -13)) & Disc(38));
}

Figure Infinity() {
    // The arc's ends lie at about (12, 12) and (12, -12), heading for the origin, so the strokes
    // carry on from them without a kink.
    return (Arc(17, -135, 135, 12).At(24, 0) | Stroke({{12, 12}, {0, 0}, {12, -12}}, 12)).Mirrored();
}

Figure Microphone() {
    return Slab(30, 54, 15).At(0, 16) | Arc(26, 180, 360, 8).At(0, 4) | Stroke({{0, -24}, {0, -38}}, 8) |
           Stroke({{-15, -39}, {15, -39}}, 8);
}

Figure Music() {
    return Disc(14).At(-23, -25) | Disc(14).At(22, -17) | Stroke({{-13, -24}, {-13, 28}, {32, 36}, {32, -16}}, 8) |
           Stroke({{-10, 23}, {29, 30}}, 13);
}

Figure Sound() {
    return Polygon({{-37, -10}, {-22, -10}, {-2, -28}, {-2, 28}, {-22, 10}, {-37, 10}}).Grown(5) |
           Arc(19, -42, 42, 8).At(2, 0) | Arc(36, -46, 46, 8).At(2, 0);
}

Figure Trophy() {
    // The first slab gives the round bottom, and the second cuts it flat at 39, which makes the
    // brim.
    const Figure cup = Slab(48, 76, 24).At(0, 26) & Slab(60, 60, 4).At(0, 9);
    return cup | Arc(13, -100, 100, 7).At(25, 18).Mirrored() | Slab(12, 26, 2).At(0, -20) | Slab(46, 13, 5).At(0, -34);
}

} // namespace

Figure Icons::Shape(Icon icon) {
    switch (icon) {
    case Icon::Bell:
        return Bell();
    case Icon::Bolt:
        return Polygon({{12, 40}, {-25, -6}, {-3, -6}, {-12, -40}, {25, 8}, {3, 8}}).Grown(5);
    case Icon::Bug:
        return Bug();
    case Icon::Check:
        return Stroke({{-30, -2}, {-10, -23}, {31, 23}}, 19);
    case Icon::Clock:
        // The hands are cut out, so whatever lies behind the icon shows through them.
        return Disc(41) - Stroke({{0, 23}, {0, 0}, {16, -12}}, 10);
    case Icon::Close:
        return Stroke({{-25, -25}, {25, 25}}, 19) | Stroke({{-25, 25}, {25, -25}}, 19);
    case Icon::Cloud:
        return Slab(88, 36, 18).At(0, -11) | Disc(23).At(7, 8) | Disc(15).At(-18, 5);
    case Icon::Cog:
        return Polygon(CogOutline(8, 38, 28)).Grown(4) - Disc(14);
    case Icon::Coin:
        return Disc(42);
    case Icon::Crown:
        return Polygon({{0, -14}, {28, -14}, {36, 22}, {17, 6}, {0, 32}}).Grown(5).Mirrored() |
               Slab(66, 11, 5).At(0, -30);
    case Icon::Flag:
        return Stroke({{-28, -38}, {-28, 38}}, 10) |
               Polygon({{-26, 33}, {34, 33}, {19, 15}, {34, -3}, {-26, -3}}).Grown(4);
    case Icon::Gift:
        return Gift();
    case Icon::Globe:
        return Globe();
    case Icon::Heart:
        return Stroke({{19, 13}, {0, -10}}, 46).Mirrored() | Polygon({{-31, 2}, {0, -32}, {31, 2}}).Grown(6);
    case Icon::Infinity:
        return Infinity();
    case Icon::Info:
        return Disc(11).At(0, 29) | Stroke({{-8, 3}, {1, 3}, {1, -30}}, 16) | Stroke({{-11, -31}, {13, -31}}, 14);
    case Icon::Lock:
        // The shackle is a ring whose part below 6 is cut away, as its lower end would otherwise
        // run across the keyhole. The body reaches up to 9, so the two still overlap by 3.
        return (Slab(64, 48, 11).At(0, -15) - Stroke({{0, -9}, {0, -22}}, 11)) |
               (Slab(38, 50, 19).Edge(10).At(0, 12) - Slab(60, 40, 0).At(0, -14));
    case Icon::Medal:
        // The ribbons are cut by a disc of 34 round the medal of 29, which leaves a gap of 5
        // between them.
        return (Disc(29) - FivePointStar(18)).At(0, 13) |
               (Stroke({{9, -12}, {18, -35}}, 16).Mirrored() - Disc(34).At(0, 13));
    case Icon::Megaphone:
        return Polygon({{-34, -4}, {-8, -6}, {26, -24}, {26, 34}, {-8, 16}, {-34, 14}}).Grown(6) |
               Stroke({{-20, -8}, {-14, -32}}, 14) | Disc(11).At(32, 5);
    case Icon::Menu:
        return Slab(72, 15, 7.5f).At(0, 25) | Slab(72, 15, 7.5f) | Slab(72, 15, 7.5f).At(0, -25);
    case Icon::Microphone:
        return Microphone();
    case Icon::Music:
        return Music();
    case Icon::Pause:
        return Slab(23, 70, 9).At(18, 0).Mirrored();
    case Icon::Person:
        // The first slab rounds the shoulders and the second ends them flat at -39. The head stops
        // at 2 and the shoulders at -3, so they stay apart.
        return Disc(19).At(0, 21) | (Slab(68, 64, 30).At(0, -35) & Slab(68, 60, 7).At(0, -9));
    case Icon::Play:
        // The triangle reaches 43 to the right but only 26.5 to the left, so it moves back by 4 to
        // look centred.
        return Triangle(33).Grown(10).At(-4, 0);
    case Icon::Podium:
        // The three steps differ in height but share a base at -38.
        return Slab(26, 48, 5).At(0, -14) | Slab(24, 34, 5).At(-30, -21) | Slab(24, 24, 5).At(30, -26) |
               FivePointStar(16).At(0, 28);
    case Icon::Power:
        // An end of 410 is a full turn past 50, so the arc runs round the bottom and leaves 80
        // degrees open at the top for the bar.
        return Arc(31, 130, 410, 13).At(0, -3) | Stroke({{0, 4}, {0, 36}}, 13);
    case Icon::Press:
        return Disc(15) | Disc(27).Edge(7) | Disc(40).Edge(4);
    case Icon::Question:
        return Arc(18, -55, 175, 15).At(0, 17) | Stroke({{10, 2}, {1, -5}, {1, -11}}, 15) | Disc(9).At(1, -33);
    case Icon::Record:
        return Disc(22) | Disc(36).Edge(9);
    case Icon::Restart:
        return Arc(28, 90, 375, 14).At(0, -5) | Triangle(17).Grown(4).Turned(-8).At(9, 22);
    case Icon::Share:
        return Stroke({{23, 26}, {-25, 0}, {23, -26}}, 9) | Disc(15).At(23, 26) | Disc(15).At(-25, 0) |
               Disc(15).At(23, -26);
    case Icon::Shield:
        return Polygon(
            Rounded({{0, 42}, {16, 33}, {35, 31}, {35, -18}, {0, -44}, {-35, -18}, {-35, 31}, {-16, 33}}, 9, 3));
    case Icon::Skip:
        return Triangle(22).Grown(7).At(-24, 0) | Triangle(22).Grown(7).At(13, 0);
    case Icon::Sound:
        return Sound();
    case Icon::Sparkle:
        return Twinkle(30).At(-10, -7) | Twinkle(13).At(26, 25);
    case Icon::Star:
        return FivePointStar(45).At(0, -3);
    case Icon::Stats:
        // Each offset is chosen so that all three bars stand on -36.
        return Slab(20, 34, 7).At(-27, -19) | Slab(20, 72, 7) | Slab(20, 52, 7).At(27, -10);
    case Icon::Target:
        return Disc(9) | Disc(21).Edge(9) | Disc(37).Edge(9);
    case Icon::Trophy:
        return Trophy();
    case Icon::Video:
        return Slab(58, 54, 13).At(-14, 0) | Polygon({{24, 5}, {39, 17}, {39, -17}, {24, -5}}).Grown(4);
    }
    // A value with no case above gets a disc of no size, so that the function still returns a
    // figure.
    return Disc(0);
}
