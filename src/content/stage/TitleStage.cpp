/*
 * Builds the title's pier with a tent at either end, and behind it a clockwork of turning wheels,
 * posts, bunting, a light and clouds. AddTitleStage places one turned parent, so that the
 * functions that return a Shape can work in the viewer's axes, and AddModel makes each finished
 * shape a child with its own mesh. Pier and tents hang directly on the stage, while the clockwork
 * has a parent of its own, because the StartingArea is given that one object.
 */
#include "content/stage/TitleStage.h"

#include "BrambleFramework/animators/PropRotate.h"
#include "content/course/kit/TrackModels.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "content/stage/CogStand.h"
#include "content/stage/StageLayout.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/course/StartingArea.h"

using namespace Kit;

// The stage is modelled as the title camera sees it: x to the right, z away from the viewer.
namespace {

constexpr Color Blue = Hex(0x4D7CFE);
constexpr Color Cream = Hex(0xFFF7EA);
constexpr Color Gold = Hex(0xFFC93C);
constexpr Color Pink = Hex(0xFF7FA3);
constexpr Color Mint = Hex(0x3DD1A0);
constexpr Color Violet = Hex(0x9B7BFF);
constexpr float PierLength = 12;
constexpr float TentX = 4.2f; ///< The row is recycled out of sight, inside the tents.

// Shadows are off unless the caller turns them on through the returned renderer, as is done for
// the pier.
MeshRenderer& AddModel(SceneObject& parent, std::string name, const Shape& shape, Vector3 position = {}) {
    auto& renderer = parent.AddChild(std::move(name), position).Add<MeshRenderer>(Mesh::Make(shape.Data()));
    renderer.CastShadows = false;
    return renderer;
}

Shape Bulb(float radius) {
    return Sphere(radius, 8).Painted(Hex(0xFFFBD6)).Glowing();
}

// The repeated parts are centred by their numbers: 21 bulbs 0.55 apart run from -5.5 to 5.5, and 4
// pillars 3.2 apart from -4.8 to 4.8. Change a count or a step and the start must change too. The
// colours come from the default theme, whichever avatar is selected.
Shape Pier() {
    const Theme& theme = Theme::Of(ThemeRsc::Default);
    constexpr float Half = PierLength / 2;
    return {
        RoundedBox({PierLength, 0.4f, 1.9f}, 0.1f).Painted(Cream).At(0, -0.215f, 0.1f),
        RoundedBox({PierLength, 0.07f, 0.09f}, 0.03f, 1).Painted(Violet).At(0, 0.02f, 0.17f).Mirrored(Axis::Forward),
        RoundedBox({PierLength, 0.36f, 0.22f}, 0.1f).Painted(Blue).Glossy().At(0, -0.2f, -0.88f),
        Bulb(0.055f).At(-Half + 0.5f, -0.19f, -0.99f).Repeated(21, {0.55f, 0, 0}),
        PillarModel(theme, -0.3f, 0.22f).At(-4.8f, 0, -0.4f).Repeated(4, {3.2f, 0, 0})};
}

/// An upright slab with a round top that stands on the origin, `depth` thick along x.
Shape Arch(float width, float height, float depth) {
    // The arc runs from the right side over the top to the left, so the feet follow left first to
    // keep the outline from crossing itself. The height must be at least half the width, or the
    // arc would start below the feet.
    Outline outline = ArcOutline(width / 2, 0, 180, 10, {0, height - width / 2});
    outline.insert(outline.end(), {{-width / 2, 0}, {width / 2, 0}});
    return Extrude(outline, depth, 0.04f).Turned(0, 90, 0);
}

/// Its doorway faces -x.
Shape Tent() {
    const Shape canvas{Cylinder(0.95f, 2.35f, 0.05f, 16).Painted(Cream).Segmented(Pink, 16).At(0, 1.17f, 0),
                       Cone(1.1f, 0.7f, 16).Painted(Cream).Segmented(Blue, 16).At(0, 2.35f, 0),
                       Dome(0.19f, 90, 10).Scaled(0.5f, -1, 1).Painted(Gold).At(1, 2.36f, 0).Around(18),
                       Sphere(0.12f).Painted(Gold).Glossy().At(0, 3.08f, 0),
                       Arch(1.45f, 2.2f, 0.5f).Painted(Gold).Glossy().At(-0.72f, 0, 0)};
    // The doorway is no hole but a dark slab. Its front, at x = -0.985, lies just before that of
    // the golden arch at -0.97, which is wider and higher and so shows as a frame. It stays out of
    // the canvas's glow to look deep.
    return {canvas.Glowing(0.3f), Arch(1.2f, 2.07f, 0.2f).Painted(Hex(0x45379A)).At(-0.885f, 0, 0)};
}

/// A sagging string of pennants in the x-y plane.
Shape Bunting(Vector3 from, Vector3 to) {
    constexpr int Pennants = 11;
    constexpr std::array Paints{Pink, Gold, Mint, Blue};
    // A straight line minus a parabola that is 0 at both ends and deepest in the middle, where it
    // hangs 1.5 * 0.25 = 0.375 lower.
    const auto along = [=](float t) { return Lerp(from, to, t) - Axis::Up * (1.5f * t * (1 - t)); };
    const Shape pennant = Extrude({{-0.13f, 0}, {0, -0.3f}, {0.13f, 0}}, 0.02f).Glowing(0.4f);
    Shape bunting = Tube({from, along(0.25f), along(0.5f), along(0.75f), to}, 0.012f, 0.012f, 4);
    for (int i = 0; i < Pennants; ++i) {
        const float t = (float(i) + 0.5f) / Pennants;
        // A short step along the curve gives the tilt of the string under this pennant. The
        // division needs ends that differ in x.
        const Vector3 slope = along(t + 0.01f) - along(t);
        bunting += pennant.Painted(Paints[i % Paints.size()])
                       .Turned(0, 0, glm::degrees(std::atan(slope.y / slope.x)))
                       .At(along(t));
    }
    return bunting;
}

/// A sunburst in a ring of bulbs, to set off the avatar in front of it.
Shape Marquee(float radius) {
    constexpr int Rays = 10;
    const float inner = radius * 0.8f;
    // Each ray spans 18 degrees and the ten stand 36 apart, so rays and gaps are equally wide.
    const Outline ray{{0, 0}, Polar(inner, 0), Polar(inner, 180.f / Rays)};
    const Shape face{Decal(CircleOutline(inner, 40)).Painted(Hex(0xFFF3C9)),
                     Decal(ray).Painted(Hex(0xFFDF8A)).At(0, 0.01f, 0).Around(Rays)};
    // Face, ring and bulbs are laid out flat and then turned together towards the viewer. At z =
    // -0.13 they sit just before the cog's front, which is at -0.12.
    return {Extrude(CogOutline(20, radius * 1.1f, radius * 0.97f), 0.24f, 0.05f).Painted(Gold).Glossy(),
            Shape{face.Glowing(0.8f), Torus(radius * 0.84f, radius * 0.075f, 40).Painted(Pink).Glossy(),
                  Bulb(0.06f).At(radius * 0.84f, radius * 0.07f, 0).Around(20)}
                .Turned(-90, 0, 0)
                .At(0, 0, -0.13f)};
}

Shape Cloud() {
    return Shape{Sphere(1).At(0, 0.3f, 0), Sphere(0.72f).At(1.1f, 0, 0), Sphere(0.8f).At(-1.05f, 0.05f, 0),
                 Sphere(0.5f).At(1.85f, -0.15f, 0), Sphere(0.5f).At(-1.9f, -0.15f, 0)}
        .Scaled(1, 0.75f, 0.6f)
        .Glowing(0.85f);
}

void AddWheel(SceneObject& clockwork, const Shape& wheel, Vector3 position, float degreesASecond) {
    AddModel(clockwork, "Wheel", wheel, position).Owner().Add<PropRotate>().Speed = {0, 0, degreesASecond};
}

// The wheels seem to drive each other: neighbours turn in opposite directions, and teeth times
// speed is the same for all, 20 * 6 = 12 * 10 = 10 * 12 = 120. A new tooth count needs a new
// speed, and a new radius needs new positions for the teeth to reach each other.
void BuildClockwork(SceneObject& clockwork) {
    constexpr float Depth = 2.2f;
    AddWheel(clockwork, Marquee(1.25f), {0, 0.98f, Depth}, 6);
    // The posts of all wheels are gathered in one shape, so that they need only one mesh and
    // renderer.
    Shape posts = PillarModel(Theme::Of(ThemeRsc::Default), 0.9f, 0.2f).At(0, 0, Depth + 0.4f);
    for (const float side : {-1.f, 1.f}) {
        const Vector3 low{side * 1.9f, 0.3f, Depth + 0.05f};
        const Vector3 high{side * 2.85f, 1.3f, Depth + 0.1f};
        AddWheel(clockwork, CogModel(12, 0.78f, 0.2f, side < 0 ? Mint : Violet), low, -10);
        AddWheel(clockwork, CogModel(10, 0.68f, 0.2f, side < 0 ? Violet : Mint), high, 12);
        for (const Vector3 hub : {low, high})
            posts += PillarModel(Theme::Of(ThemeRsc::Default), hub.y, 0.12f).At(hub.x, 0, hub.z + 0.25f);
    }
    AddModel(clockwork, "Posts", posts);
    AddModel(clockwork, "Bunting", Bunting({0.3f, 2.05f, Depth + 0.3f}, {TentX, 3, 0.05f}).Mirrored());

    // The sun stands too high to light the faces.
    auto& footlight = clockwork.AddChild("Footlight", {0, 1.3f, -3}).Add<Light>();
    footlight.Type = LightType::Point;
    footlight.Range = 7;
    footlight.Intensity = 0.25f;

    Shape clouds;
    for (const Vector3 place : {Vector3{-3.6f, 5.2f, 16}, {4.2f, 3.6f, 18}, {-9.5f, 3.4f, 17}, {10.5f, 5.4f, 16}})
        clouds += Cloud().At(place);
    AddModel(clockwork, "Clouds", clouds);
}

} // namespace

void AddTitleStage(SceneObject& scene, StartingArea& area) {
    scene.AddChild(Tags::PlayerSpawn, Stage::Spawn, Euler(Stage::SpawnAngles)).Tag = Tags::PlayerSpawn;

    // The turn maps the viewer's axes to the world's: z, away from the viewer, becomes +x, and x
    // becomes -z. The wheels at z = 2.2 thus stand at x = -12.5 + 2.2 = -10.3 in the world.
    SceneObject& stage = scene.AddChild("TitleStage", {Stage::Spawn.x, 0, 0}, Euler(0, 90, 0));
    AddModel(stage, "Pier", Pier()).CastShadows = true;
    AddModel(stage, "Tents", Tent().At(TentX, 0, 0.05f).Mirrored());

    SceneObject& clockwork = stage.AddChild("Clockwork");
    BuildClockwork(clockwork);
    // Whatever is to come and go with the title must be below this object; the pier and the tents
    // are not.
    area.MainOnly.emplace_back(clockwork);
}
