/*
 * Checks the tools that the models and pictures are made with. Solids are compared with volumes
 * known from geometry, a painted figure with its area, and pictures painted in the background with
 * the same ones painted directly. PaintNumbered gives both ways of painting the same strokes.
 */
#include "content/kit/Painter.h"
#include "content/kit/Solids.h"
#include "content/screens/kit/Sprites.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

using namespace Kit;

namespace {

/// Right only for a closed surface whose triangles all face outwards.
float Volume(const Shape& shape) {
    // For a closed surface the shift cancels out. For an open one it changes the sum, so a gap
    // facing the origin does not go unnoticed.
    const MeshData mesh = shape.At(3, 2, 1).Data();
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.Vertices[mesh.Indices[i + n]].Position; };
        // Each triangle forms a tetrahedron with the origin, a sixth of the triple product in
        // volume and negative if it faces the origin.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

// The disc's size and place depend on the number, so mixed-up pictures differ.
void PaintNumbered(Painter& painter, int number) {
    painter.Fill(Slab(70, 40, 8), {Colors::White, Colors::Black.WithAlpha(0.5f), 20, -20})
        .Blur(Disc(6 + float(number)).At(float(number) - 12, 3), Hex(0xFF4757), 4);
}

Image PaintedAtOnce(int number) {
    Painter painter(80, 50, 4);
    PaintNumbered(painter, number);
    return painter.Finish();
}

} // namespace

TEST(Kit, SolidsAreClosedAndFaceOutwards) {
    const Outline letterL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The capsule is a cylinder of 2 Pi plus a sphere of 4 Pi / 3; the tube has two stretches of 5
    // with a section of 0.0314, about 0.31.
    const std::tuple<const char*, Shape, float> cases[] = {
        {"box", RoundedBox({1, 2, 3}, 0.05f), 6},
        {"sphere", Sphere(1, 40), 4 * Pi / 3},
        {"reflected pair", Sphere(1, 40).At(2, 0, 0).Mirrored(), 8 * Pi / 3},
        {"capsule", Capsule({}, {0, 0, 2}, 1, 40), 10 * Pi / 3},
        {"cylinder", Cylinder(1, 2, 0, 40), 2 * Pi},
        {"torus", Torus(2, 0.5f, 40, 40), Pi * Pi},
        {"lathe", Lathe({{0, 0}, {1, 0}, {0, 3}}, 40), Pi},
        {"concave extrusion", Extrude(letterL, 1, 0.02f), 3},
        {"tube", Tube({{}, {0, 5, 0}, {3, 9, 0}}, 0.1f, 0.1f, 40), 0.32f},
    };
    for (const auto& [name, shape, volume] : cases)
        EXPECT_NEAR(Volume(shape), volume, volume * 0.03f) << name;
}

TEST(Kit, ThePainterCoversAFigureExactly) {
    const Image ring = Painter(100, 100, 2).Fill(Disc(40) - Slab(20, 20, 0).At(10, 10), Colors::White).Finish();
    float area = 0;
    // At scale 2 four pixels make one square unit, hence the division; soft edge pixels count by
    // their alpha.
    for (const Color32 pixel : ring.Pixels)
        area += Unpack(pixel).A / 4;
    EXPECT_NEAR(area, Pi * 1600 - 400, 5);
    EXPECT_EQ(ring.At(120, 80).A, 0) << "the hole lies up and to the right";
}

TEST(Kit, APicturePaintedInTheBackgroundIsTheOnePaintedAtOnce) {
    // The first are asked for while the workers paint them, the last are painted by the thread that asks for them
    // first, and one that nobody holds any longer is passed over.
    std::vector<SpritePtr> sprites;
    std::vector<TexturePtr> textures;
    for (int i = 0; i < 24; ++i) {
        sprites.push_back(Sprites::Painted(fmt::format("KitTest{}", i), {80, 50}, 4,
                                           [i](Painter& painter) { PaintNumbered(painter, i); }));
        textures.push_back(Texture::Make(Painter::Extent({80, 50}, 4), [i] { return PaintedAtOnce(i); }));
    }
    // Lets go of one texture that may not have been painted yet; the null check below skips it.
    textures[3].reset();
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(sprites[i]->Size(), Vector2(80, 50)) << i;
        EXPECT_EQ(sprites[i]->Picture->Pixels().Pixels, PaintedAtOnce(i).Pixels) << i;
        if (textures[i]) {
            EXPECT_EQ(textures[i]->Pixels().Pixels, PaintedAtOnce(i).Pixels) << i;
        }
    }
}
