/*
 * Supplies the theme's decoration for the track: trimmings for the bolsters and flat emblems for
 * the cushions. Both choose by `theme.Id`, and both have a fallback, so a theme without a case of
 * its own still gets a plain strap and an empty emblem. Shapes are laid out round the origin, and
 * the track's own code places and repeats them.
 */
#include "content/course/kit/Trimmings.h"

#include "content/scenery/Nature.h"

using namespace Kit;

namespace {

Shape Strap(float radius, Color color, float width = 0.14f) {
    // An open band 0.012 outside the roll, so that the two surfaces do not coincide. It is turned
    // about the upright axis first, then laid along x like the bolster.
    return Lathe({{radius + 0.012f, -width / 2}, {radius + 0.012f, width / 2}}, 8).Pointing(Axis::Right).Painted(color);
}

Shape Spot(float radius, float x, float z) {
    return Decal(CircleOutline(radius, 8)).At(x, 0, z);
}

Shape EmblemShape(ThemeRsc theme) {
    switch (theme) {
    case ThemeRsc::Animal: // A paw print.
        // The pad lies behind and the toes ahead, because +x is up for an emblem. The outer toe is
        // drawn once and mirrored across z.
        return {Spot(0.11f, -0.06f, 0), Spot(0.05f, 0.13f, 0), Spot(0.05f, 0.08f, 0.12f).Mirrored(Axis::Forward)};
    case ThemeRsc::FruitVeg: // Citrus segments.
        // One segment spans 6 to 54 degrees. Six of them, 60 degrees apart, leave gaps of 12
        // degrees.
        return Decal({Polar(0.03f, 30), Polar(0.19f, 6), Polar(0.21f, 30), Polar(0.19f, 54)}).Around(6);
    case ThemeRsc::Oriental:
        return Decal(Nature::Rosette(5, 0.19f));
    case ThemeRsc::Villain: // A bat.
        // Only the half with z of 0 or more is outlined. Its first two points lie on z = 0, where
        // the mirrored half joins without a seam.
        return Decal({{-0.12f, 0},
                      {0.07f, 0},
                      {0.13f, 0.045f},
                      {0.04f, 0.07f},
                      {0.14f, 0.2f},
                      {-0.03f, 0.28f},
                      {0, 0.18f},
                      {-0.07f, 0.14f},
                      {-0.04f, 0.07f}})
            .Mirrored(Axis::Forward);
    case ThemeRsc::Winter: // A snowflake.
        // One arm along +x, starting at the centre so that the six meet there.
        return Decal({{0, 0},
                      {0.1f, -0.025f},
                      {0.15f, -0.06f},
                      {0.15f, -0.02f},
                      {0.22f, 0},
                      {0.15f, 0.02f},
                      {0.15f, 0.06f},
                      {0.1f, 0.025f}})
            .Around(6);
    default:
        return {};
    }
}

} // namespace

Shape BolsterTrimming(const Theme& theme, float bolsterRadius) {
    // The origin is the middle of the roll, so its radius is also the height of its crest.
    const float top = bolsterRadius;
    switch (theme.Id) {
    case ThemeRsc::Animal: {
        const Shape leaf = Nature::Leaf(0.42f, 0.22f, 0.12f, Lighter(theme.Trim, 0.15f));
        return {Strap(top, theme.Frame, 0.2f), leaf.Turned(-14, 35, 0).At(0, top - 0.02f, 0.04f).Mirrored(),
                Decal(Nature::Rosette(5, 0.11f)).Painted(theme.Playful).At(0, top + 0.04f, 0.03f)};
    }
    case ThemeRsc::FruitVeg:
        return {
            Dome(0.15f, 120, 8).Painted(Hex(0xFFA531)).At(0, top - 0.02f, 0.06f),
            Nature::Leaf(0.22f, 0.13f, 0.05f, Darker(theme.Trim, 0.2f)).Turned(-15, 40, 0).At(0, top + 0.13f, 0.06f)};
    case ThemeRsc::Oriental:
        // The wide strap reaches 0.09 either way and the thin ones cover 0.13 to 0.19, which
        // leaves 0.04 of bolster between them.
        return {Strap(top, theme.Stripe, 0.06f).At(0.16f, 0, 0).Mirrored(), Strap(top, theme.Playful, 0.18f)};
    case ThemeRsc::Villain:
        return {Strap(top, Darker(theme.Track, 0.4f), 0.3f),
                Dome(0.1f, 90, 6).Painted(theme.Playful).Glowing().At(0, top - 0.02f, 0)};
    case ThemeRsc::Winter: {
        const Shape icicle = Cone(0.06f, 0.4f, 4).Pointing(-Axis::Up).Painted(Lighter(theme.Trim, 0.6f));
        // The icicles hang on the outer face, at +z. The second is scaled before it is placed, so
        // that its length shrinks from 0.4 to 0.28 but its position does not.
        return {Nature::Mound({0.55f, 0.13f, 0.17f}, Colors::White, 8).At(0, top - 0.08f, 0.02f),
                icicle.At(0.1f, -0.03f, top - 0.02f), icicle.Scaled(0.7f).At(-0.12f, -0.03f, top - 0.02f)};
    }
    default:
        return Strap(top, Lighter(theme.Trim, 0.85f));
    }
}

Shape CushionEmblem(const Theme& theme) {
    const Color tone = theme.Id == ThemeRsc::Animal     ? theme.Frame
                       : theme.Id == ThemeRsc::Oriental ? Hex(0xFF7FAE)
                                                        : theme.Trim;
    // Only 35% of the way from the cushion's colour to the tone, which keeps the emblem faint.
    return EmblemShape(theme.Id).Painted(Lerp(theme.Track, tone, 0.35f));
}
