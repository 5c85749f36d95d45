/*
 * Draws small scenes into images and checks single pixels, so that cameras, blending, shadows,
 * overlays, textures, meshes, bloom and sky are judged by what reaches the screen. The fixture
 * starts the engine at the quality level given as the test's parameter and makes one main camera.
 * A test then adds objects, takes a capture and compares a pixel with the colour it expects. World
 * points become pixels through that main camera, so moving it also moves where the checks look.
 * Scene changes between two checks show up because a fresh capture is taken for the later one.
 */
#include "content/kit/Solids.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MobileBloom.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <atomic>
#include <tuple>

namespace {

constexpr Color Red = Hex(0xFF0000);
constexpr Color Green = Hex(0x00FF00);
constexpr Color Blue = Hex(0x0000FF);

// Compares by distance over all four channels, so alpha counts as much as colour. With one channel
// off, 7 steps of 255 (0.027) still pass and 8 steps (0.031) fail.
MATCHER_P(Shows, wanted, "") {
    const Color miss = arg - wanted;
    *result_listener << fmt::format("it is ({}, {}, {}, {})", arg.R, arg.G, arg.B, arg.A);
    return glm::length(Vector4(miss.R, miss.G, miss.B, miss.A)) < 0.03f;
}

// Points count up from the lower left while image rows count down from the top, hence the flip: in
// a picture 240 high, y = 60 reads row 179. Fractions are cut off, so the centre of a pixel names
// that pixel. The point must lie inside the image, as y equal to the height would give row -1.
Color PixelOf(const Image& image, Vector2 fromLowerLeft) {
    return Unpack(image.At(int(fromLowerLeft.x), image.Height - 1 - int(fromLowerLeft.y)));
}

// Lets a test supply its drawing as a lambda. Paint must be set before the first capture, since
// calling an empty std::function throws.
struct Doodle : Overlay {
    std::function<void(DrawList&)> Paint;
    void Build(DrawList& list) override { Paint(list); }
};

/// A small screen, and a camera 5 before the origin that clears to black. The parameter is the quality level.
class Render : public EngineTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        StartEngine();
        Screen::Resize(160, 240);
        Screen::SetQualityLevel(GetParam());
        Cam = AddCamera();
    }

    static Camera& AddCamera() {
        Camera& camera = SceneObject::Create("Camera").Add<Camera>();
        camera.Owner().SetPosition({0, 0, -5});
        camera.Clear = ClearMode::SolidColor;
        return camera;
    }

    // The size is the full extent, so a default box at the origin has its near face at z = -0.5.
    // An empty material is accepted, and the shadow tests rely on it coming out lit and nearly
    // white.
    static MeshRenderer& AddBox(Vector3 position, MaterialPtr material, Vector3 size = Vector3(1)) {
        SceneObject& object = SceneObject::Create("Box");
        object.SetPosition(position);
        return object.Add<MeshRenderer>(Mesh::Make(Kit::RoundedBox(size, 0.02f).Data()), std::move(material));
    }

    static MaterialPtr Flat(Color color, Blend mix = Blend::Opaque) {
        return Material::Make(Shading::Unlit, color, mix);
    }

    // Takes a new capture of the whole screen on each call, then reads the pixel where the main
    // camera puts the point. That pixel shows whatever is drawn foremost there, which need not be
    // at the point itself.
    Color SeenAt(Vector3 point) const { return PixelOf(Graphics::CaptureScreen(), Cam->WorldToScreen(point)); }

    Ref<Camera> Cam;
};

// The end of testing::Range is left out, so the levels run from 0 to the count less one.
INSTANTIATE_TEST_SUITE_P(AtBothQualities, Render, testing::Range(0, Screen::QualityLevelCount));

TEST_P(Render, ThingsShowWhereTheCameraSaysAndRaysLeadBackToThem) {
    // Far from the origin, with the camera turned about all three axes and the viewport off
    // centre, so that a mistake in any of these moves the box off the expected pixel.
    const Vector3 place{2001, 1, 0};
    AddBox(place, Flat(Red), Vector3(0.3f));
    Cam->Owner().SetPose({2000, 0, -5}, Euler(-5, 5, 20));
    Cam->Viewport = {{0.25f, 0}, {1, 0.5f}};
    for (const bool orthographic : {false, true}) {
        Cam->Orthographic = orthographic;
        Cam->OrthographicSize = 2;
        EXPECT_THAT(SeenAt(place), Shows(Red));
        // The box reaches 0.15 from its middle, so half a unit below it there is just the
        // background.
        EXPECT_THAT(SeenAt(place - 0.5f * Axis::Up), Shows(Colors::Black));
        // The way back: walking the ray as far as the place is from its origin must end at the
        // place. Measuring from the ray's own origin, not from the camera, lets the same check
        // serve the orthographic pass.
        const Ray ray = Cam->ScreenPointToRay(Cam->WorldToScreen(place));
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.Origin, place)), place), 0.01f);
    }
}

TEST_P(Render, LaterCamerasKeepToTheirViewportLayersAndClearMode) {
    // This wall hides the green box from the main camera. The inset draws layer 4 alone, so it
    // sees the green box and no wall.
    AddBox({0, 0, 0}, Flat(Red), {9, 9, 1});
    AddBox({0, 0, 3}, Flat(Green)).Owner().SetLayer(4);
    Camera& inset = AddCamera();
    inset.CullingMask = 1 << 4;
    inset.Background = Blue;
    // The upper right quarter: 80 to 160 across and 120 to 240 up. Its middle, (120, 180), shows
    // the green box, and (90, 130), near its corner, shows what the inset clears to.
    inset.Viewport = {{0.5f, 0.5f}, {1, 1}};

    Image screen = Graphics::CaptureScreen();
    EXPECT_THAT(PixelOf(screen, {40, 60}), Shows(Red));
    EXPECT_THAT(PixelOf(screen, {90, 130}), Shows(Blue));
    EXPECT_THAT(PixelOf(screen, {120, 180}), Shows(Green));

    // Clearing depth alone keeps the first camera's red where the inset draws nothing. The green
    // box still appears although it is farther off than the wall, because the wall's depth is
    // gone.
    inset.Clear = ClearMode::Depth;
    screen = Graphics::CaptureScreen();
    EXPECT_THAT(PixelOf(screen, {90, 130}), Shows(Red));
    EXPECT_THAT(PixelOf(screen, {120, 180}), Shows(Green));

    // Now the inset is drawn first, and the main camera paints over it.
    inset.Depth = -1;
    EXPECT_THAT(PixelOf(Graphics::CaptureScreen(), {120, 180}), Shows(Red));
}

TEST_P(Render, SeeThroughThingsBlendBackToFrontAndKeepTheirAlphaInACapture) {
    AddBox({0, 0, 0}, Flat(Red.WithAlpha(0.5f), Blend::Alpha));
    Cam->Background = Colors::Clear;
    // The capture must hold full red with an alpha of one half, not red already darkened by its
    // alpha.
    EXPECT_THAT(PixelOf(Graphics::Capture(*Cam, 32, 32), {16, 16}), Shows(Red.WithAlpha(0.5f)));
    // Capturing must not leave the camera with a target, or later frames would miss the screen.
    EXPECT_FALSE(Cam->Target);

    // Added after the red box though it lies behind it, so drawing in order of creation would give
    // the wrong colour. Back to front, blue (0, 0, 1) under half red gives (0.5, 0, 0.5), and the
    // beam in front adds green to make (0.5, 1, 0.5).
    AddBox({0, 0, 2}, Flat(Blue, Blend::Alpha));
    LineRenderer& beam = SceneObject::Create("Beam").Add<LineRenderer>();
    beam.Mat = Flat(Green, Blend::Additive);
    beam.Points = {{-1, 0, -2}, {1, 0, -2}};
    EXPECT_THAT(SeenAt({0, 0, 0}), Shows(Color{0.5f, 1, 0.5f}));
}

TEST_P(Render, AFadedSolidLetsWhatLiesBehindShowThroughItsNearSideAlone) {
    AddBox({0, 0, 3}, Flat(Red), {9, 9, 1});
    // Two boxes in one mesh, the one behind the other, which must not show through it.
    const Kit::Shape part = Kit::RoundedBox(Vector3(1), 0.02f);
    auto& shell = SceneObject::Create("Shell").Add<MeshRenderer>(
        Mesh::Make(Kit::Shape{part, part.At(0, 0, 0.5f)}.Data()), Flat(Blue));
    // One layer of blue at 0.25 over red gives (0.75, 0, 0.25). Were the second box blended in as
    // well, red would fall to 0.75 * 0.75 = 0.56 and blue would rise to 0.44.
    shell.Opacity = 0.25f;
    EXPECT_THAT(SeenAt({0, 0, 0}), Shows(Color{0.75f, 0, 0.25f}));
    shell.Opacity = 0;
    EXPECT_THAT(SeenAt({0, 0, 0}), Shows(Red));
}

TEST_P(Render, ACaptureOfTheDrawnScreenTakesItsMiddleAndACameraOffTheScreenIsDrawnAlone) {
    // On the 160 x 240 screen the middle square runs from 40 to 200 up. Red is inside it, up and to the left; blue
    // is above it.
    AddBox(Cam->ScreenToWorld({50, 170, 5}), Flat(Red), Vector3(0.6f));
    AddBox(Cam->ScreenToWorld({80, 225, 5}), Flat(Blue), Vector3(0.6f));
    Camera& hidden = AddCamera();
    hidden.Owner().SetPosition({100, 0, -5});
    // Drawn before the main camera, which then covers it, so its picture cannot be cut from the
    // finished screen.
    hidden.Depth = -1;
    AddBox({100, 0, 0}, Flat(Green), Vector3(0.6f));

    Image drawn;
    Image alone;
    Graphics::CaptureDrawn(*Cam, 40, 40, [&](Image picture) { drawn = std::move(picture); });
    Graphics::CaptureDrawn(hidden, 40, 40, [&](Image picture) { alone = std::move(picture); });
    // The pictures arrive with the next drawn screen, not at the call. The callbacks write to
    // locals by reference, so that screen has to be drawn before the test ends.
    EXPECT_TRUE(drawn.Pixels.empty());
    Graphics::CaptureScreen();

    ASSERT_EQ(drawn.Width, 40);
    ASSERT_EQ(drawn.Height, 40);
    // The square of 160 shrinks to 40, four screen pixels to one. Red at (50, 170) lands at (50 /
    // 4, (170 - 40) / 4), which is pixel (12, 32).
    EXPECT_THAT(PixelOf(drawn, {12, 32}), Shows(Red));
    EXPECT_THAT(PixelOf(drawn, {20, 20}), Shows(Colors::Black));
    EXPECT_EQ(std::ranges::count_if(drawn.Pixels, [](Color32 pixel) { return pixel.B > 128; }), 0);
    ASSERT_EQ(alone.Width, 40);
    EXPECT_THAT(PixelOf(alone, {20, 20}), Shows(Green));
}

TEST_P(Render, WhatIsAboveTheGroundShadowsItUnlessToldNotTo) {
    Cam->Owner().SetPose({0, 4, -4}, Euler(45, 0, 0));
    // Shines straight down, so the shadow of the box lies right below it, within 0.5 of the
    // middle. The ground's top is at y = 0, and the point at x = 1.5 is well clear of the shadow.
    SceneObject::Create("Sun").Add<Light>().Owner().SetRotation(Euler(90, 0, 0));
    AddBox({0, -0.5f, 0}, {}, {8, 1, 8});
    MeshRenderer& box = AddBox({0, 2, 0}, {});
    EXPECT_LT(SeenAt({0, 0, 0}).R, 0.8f);
    EXPECT_GT(SeenAt({1.5f, 0, 0}).R, 0.95f);
    EXPECT_GT(SeenAt({0, 2.5f, 0}).R, 0.95f) << "it must not shadow its own top";
    box.CastShadows = false;
    EXPECT_GT(SeenAt({0, 0, 0}).R, 0.95f);
}

/// Only high detail has a shadow map: blob shadows lie right under what casts them.
class ShadowMap : public Render {};

INSTANTIATE_TEST_SUITE_P(AtHighDetail, ShadowMap, testing::Values(Screen::QualityLevelCount - 1));

TEST_P(ShadowMap, SomethingOutOfSightCastsTheShadowThatFallsIntoIt) {
    Cam->Owner().SetPose({0, 4, -4}, Euler(45, 0, 0));
    // The light moves one unit along x for each unit it falls, so the caster at (-4, 3) throws its
    // shadow around x = -1. The box's corners put the edges at x = -2 and x = 0, which leaves x =
    // 1 lit.
    SceneObject::Create("Sun").Add<Light>().Owner().SetRotation(LookRotation({1, -1, 0}));
    AddBox({0, -0.5f, 0}, {}, {12, 1, 8});
    const Vector3 caster{-4, 3, 0};
    AddBox(caster, {});
    // The test proves something only if the caster is out of view, so this is checked first.
    ASSERT_FALSE(Frustum(Cam->Eye().WorldToClip()).MaySee({caster - 0.5f, caster + 0.5f}));
    EXPECT_LT(SeenAt({-1, 0, 0}).R, 0.8f);
    EXPECT_GT(SeenAt({1, 0, 0}).R, 0.95f);
}

TEST_P(Render, AShadowIsAsDarkUnderManyThingsAsUnderOne) {
    Cam->Owner().SetPose({0, 4, -4}, Euler(45, 0, 0));
    SceneObject::Create("Sun").Add<Light>().Owner().SetRotation(Euler(90, 0, 0));
    AddBox({0, -0.5f, 0}, {}, {8, 1, 8});
    AddBox({0, 1.5f, 0}, {}, Vector3(0.4f));
    const float alone = SeenAt({0, 0, 0}).R;
    ASSERT_LT(alone, 0.8f);
    // Blob shadows are worked out for a receiver under a few, and read from their map under more.
    std::vector<float> places{0};
    // Checks every place again after each new box, so that the change from one way of working out
    // shadows to the other is crossed on the way. The boxes are 0.8 apart and 0.4 wide, so their
    // shadows do not overlap.
    for (const float x : {-1.6f, 0.8f, -0.8f, 1.6f}) {
        AddBox({x, 1.5f, 0}, {}, Vector3(0.4f));
        places.push_back(x);
        for (const float place : places)
            EXPECT_NEAR(SeenAt({place, 0, 0}).R, alone, 0.03f) << "under " << place << " of " << places.size();
    }
    // Midway between two boxes whose edges are at 0.2 and 0.6: neighbouring shadows must not run
    // together.
    EXPECT_GT(SeenAt({0.4f, 0, 0}).R, 0.95f);
}

TEST_P(Render, ASkinnedMeshFollowsItsBonesFarFromItsObject) {
    SceneObject& body = SceneObject::Create("Body");
    body.SetPosition({100, 0, 0});
    SceneObject& hand = body.AddChild("Hand", {1, 0, 0});
    const Kit::Shape ball = Kit::Sphere(0.4f);
    auto& skin =
        body.Add<SkinnedMeshRenderer>(Mesh::Make(Kit::Shape{ball, ball.At(1, 0, 0).OnBone(1)}.Data()), Flat(Red));
    // The order gives the bone numbers: body is 0 and hand is 1, the number the second ball was
    // given. The hand stands at (1, 0, 0) from the body here, just where that ball was modelled.
    skin.Bind({body, hand});
    EXPECT_TRUE(DrawQueue(Cam->Eye()).Solid().empty());

    // Brings one ball into view while the object stays at x = 100, so culling by the object's own
    // place would lose it.
    hand.SetPosition({0, 1, 0});
    EXPECT_THAT(SeenAt({0, 1, 0}), Shows(Red));
    hand.Destroy();
    RunFrames();
    EXPECT_THAT(SeenAt({0, 1, 0}), Shows(Colors::Black));
}

TEST_P(Render, OverlaysAreOrderedClippedAndUprightAtAnyScale) {
    Image picture(1, 2, Pack(Red));
    // Row 0 is the top, so green is the lower half. Red at the bottom of the screen would mean the
    // picture was drawn upside down.
    picture.At(0, 1) = Pack(Green);
    const TexturePtr texture = Texture::Make(picture);
    const auto field = std::make_shared<DistanceField>(3, 1, 1.f);

    Doodle& top = SceneObject::Create("Top").Add<Doodle>();
    // Created first, yet it must lie over the other overlay, so the order has to come from here.
    top.SortOrder = 1;
    top.Paint = [&](DrawList& list) {
        list.SetStyle({.Shapes = {.Field = field}, .Scissor = Rect{{0, 0}, {40, 40}}});
        list.AddRect({{0, 0}, {160, 240}}, Pack(Blue));
    };
    SceneObject::Create("Under").Add<Doodle>().Paint = [&](DrawList& list) {
        list.SetStyle({.Picture = texture});
        list.AddRect({{0, 0}, {160, 240}}, {});
    };
    // The field is still blank, so the blue rectangle leaves no mark even inside its clip.
    EXPECT_THAT(PixelOf(Graphics::CaptureScreen(), {20, 20}), Shows(Green));

    // Written after the field has been drawn once, so the change must reach the next capture.
    field->Write(0, 0, 3, std::array<std::uint8_t, 3>{255, 255, 255});
    const Image doubled = Graphics::CaptureScreen(2);
    // At scale 2 the clip at 40 falls on pixel 80: 78 is inside it and 82 outside. Pixel 470 of
    // 480 is near the top, where the picture is red.
    EXPECT_THAT(PixelOf(doubled, {78, 78}), Shows(Blue));
    EXPECT_THAT(PixelOf(doubled, {82, 78}), Shows(Green));
    EXPECT_THAT(PixelOf(doubled, {78, 470}), Shows(Red));

    // The new pixels differ in size as well as colour, and the overlay goes on using the same
    // texture.
    texture->SetPixels(Image(4, 4, Pack(Colors::White)));
    EXPECT_THAT(PixelOf(Graphics::CaptureScreen(), {100, 20}), Shows(Colors::White));
}

TEST_P(Render, APaintedPictureIsLetGoOnceTheDriverHasItAndPaintedAgainWhenAskedFor) {
    // Static so that the painter can reach it without a capture. It therefore outlives one run of
    // the test and is set back to 0 for each quality level.
    static std::atomic<int> paintings;
    paintings = 0;
    const TexturePtr texture = Texture::Make({1, 2}, [] {
        ++paintings;
        Image picture(1, 2, Pack(Red));
        picture.At(0, 1) = Pack(Green);
        return picture;
    });
    SceneObject::Create("Picture").Add<Doodle>().Paint = [&](DrawList& list) {
        list.SetStyle({.Picture = texture});
        list.AddRect({{0, 0}, {160, 240}}, {});
    };
    EXPECT_THAT(PixelOf(Graphics::CaptureScreen(), {20, 20}), Shows(Green));
    EXPECT_EQ(paintings, 1);

    // Drawing painted the picture once and let it go, so asking for the pixels has to run the
    // painter a second time.
    EXPECT_EQ(texture->Pixels().At(0, 0), Pack(Red));
    EXPECT_EQ(paintings, 2);
    const TexturePtr swapped = texture->Recoloured([](Color32 pixel) { return Color32{pixel.G, pixel.R, 0, 255}; }, {});
    EXPECT_EQ(swapped->Pixels().At(0, 0), Pack(Green));
    EXPECT_EQ(paintings, 3) << "painted from the recipe, not from the picture let go";
}

TEST_P(Render, AnOpaquePictureGivesBackItsColoursWithFullAlphaAndDrawsTheSame) {
    Image picture(2, 1, Color32{10, 20, 30, 0});
    picture.At(1, 0) = Pack(Green);
    // Starts empty, so the size must come from the pixels set afterwards.
    const TexturePtr texture = Texture::Make(Image());
    texture->SetOpaquePixels(picture);
    EXPECT_EQ(texture->Size(), Vector2(2, 1));
    // The first pixel had an alpha of 0: its colour must survive and its alpha become 255.
    const std::vector<Color32> opaque{{10, 20, 30, 255}, Pack(Green)};
    EXPECT_EQ(texture->CopyPixels().Pixels, opaque);

    SceneObject::Create("Picture").Add<Doodle>().Paint = [&](DrawList& list) {
        list.SetStyle({.Picture = texture});
        list.AddRect({{0, 0}, {160, 240}}, {});
    };
    EXPECT_THAT(PixelOf(Graphics::CaptureScreen(), {140, 120}), Shows(Green));
    EXPECT_EQ(texture->Pixels().Pixels, opaque) << "made again after the driver took it";
}

TEST_P(Render, ADrawnMeshGivesBackTheTrianglesItWasMadeOf) {
    MeshData made = Kit::RoundedBox(Vector3(1), 0.02f).Data();
    // Gives one vertex bones and gloss of its own, so that losing these fields on the way would be
    // noticed.
    made.Vertices.back().Bones = {3, 4};
    made.Vertices.back().Gloss = 200;
    const MeshPtr mesh = Mesh::Make(made);
    SceneObject::Create("Box").Add<MeshRenderer>(mesh, Flat(Red));
    ASSERT_THAT(SeenAt({}), Shows(Red));

    // Ties references to the fields, so vertices are compared by value, field by field, without
    // copying them.
    const auto fields = [](const Vertex& v) { return std::tie(v.Position, v.Normal, v.Uv, v.Tint, v.Bones, v.Gloss); };
    const MeshData& back = mesh->Data();
    EXPECT_EQ(back.Indices, made.Indices);
    // Must stop the test if it fails, since the loop indexes both lists by the same count.
    ASSERT_EQ(back.Vertices.size(), made.Vertices.size());
    for (std::size_t i = 0; i < made.Vertices.size(); ++i)
        ASSERT_EQ(fields(back.Vertices[i]), fields(made.Vertices[i])) << "vertex " << i;
    EXPECT_THAT(SeenAt({}), Shows(Red));
}

TEST_P(Render, BloomSpreadsOnlyWhatIsBrightAndOnlyWhileEnabled) {
    MeshRenderer& box = AddBox({0, 0, 0.5f}, Flat(Colors::White));
    auto& bloom = Cam->Owner().Add<MobileBloom>();
    // The box ends at x = 0.5 and its near face is at z = 0, so this point is 0.1 past the edge,
    // over black. Any light seen there comes from the bloom.
    const Vector3 beside{0.6f, 0, 0};
    EXPECT_GT(SeenAt(beside).R, 0.02f);
    // Too dim to spread, so the neighbouring pixel must be exactly 0 and not merely dark.
    box.Mat->Tint = {0.7f, 0.7f, 0.7f};
    EXPECT_EQ(SeenAt(beside).R, 0);
    box.Mat->Tint = Colors::White;
    bloom.SetEnabled(false);
    EXPECT_EQ(SeenAt(beside).R, 0);
}

TEST_P(Render, EveryShadingDrawsAndFadesIntoTheHorizon) {
    Cam->Owner().SetPose({0, 5, 0}, Euler(90, 0, 0));
    MeshRenderer& box = AddBox({0, 0, 0}, {});
    box.Mat = Material::Make();
    for (const Shading shade : {Shading::Lit, Shading::Unlit, Shading::Water, Shading::Foam, Shading::Bubble}) {
        box.Mat->Shade = shade;
        Cam->Clear = ClearMode::SolidColor;
        // The atmosphere is shared state, so the red fog of the previous shading has to be taken
        // away before this check.
        Atmosphere::Current = {};
        EXPECT_GT(SeenAt({0, 0, 0}).B, 0.05f) << int(shade);
        Cam->Clear = ClearMode::Sky;
        // The camera is 4.5 above the top of the box and the fog is complete at 2, so nothing but
        // the horizon's red may remain.
        Atmosphere::Current = {.Horizon = Red, .FogStart = 1, .FogEnd = 2};
        EXPECT_THAT(SeenAt({0, 0, 0}), Shows(Red)) << int(shade);
    }
}

TEST_P(Render, TheSkyRisesFromTheHorizonHoweverTheCameraLeans) {
    Cam->Clear = ClearMode::Sky;
    Atmosphere::Current = {.Sky = Blue, .Horizon = Red};
    // Level, leaning over and looking a little down, looking up, and looking steeply down.
    for (const Vector3 angles : {Vector3(0, 0, 0), Vector3(10, 20, 35), Vector3(-40, 0, 0), Vector3(60, 0, -10)}) {
        Cam->Owner().SetRotation(Euler(angles.x, angles.y, angles.z));
        const Image screen = Graphics::CaptureScreen();
        // Every eighth pixel from 2 gives 20 columns and 30 rows, 600 samples for each pose.
        for (int x = 2; x < screen.Width; x += 8) {
            for (int y = 2; y < screen.Height; y += 8) {
                const Vector2 pixel{x + 0.5f, y + 0.5f};
                // The height of the ray's direction tells sky from ground however the camera is
                // turned. Between -0.02 and 0.05 the colour is just beginning to change, so
                // nothing is checked there.
                const float rise = Cam->ScreenPointToRay(pixel).Direction.y;
                const Color seen = PixelOf(screen, pixel);
                if (rise < -0.02f) {
                    EXPECT_THAT(seen, Shows(Red)) << x << ", " << y;
                } else if (rise > 0.05f) {
                    EXPECT_GT(seen.B, 0.02f) << x << ", " << y;
                }
            }
        }
    }
}

} // namespace
