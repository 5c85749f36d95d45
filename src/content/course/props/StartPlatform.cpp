/*
 * Builds the start platform in two halves that meet under one resource path: a template with the
 * collider and the Prop, and a set of looks that model the deck, markings, gateposts and pillars
 * from a theme. AddStartingArea loads the template by that path, so RegisterStartingArea has to
 * run first. The platform lies along x from -Length to 0 with its top at height 0, and the
 * collider and the models both count on that.
 */
#include "content/course/kit/Looks.h"
#include "content/course/kit/TrackModels.h"
#include "content/course/props/Props.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "content/screens/kit/Palette.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/course/StartingArea.h"
#include "game/gameplay/obstacles/Prop.h"

using namespace Kit;

namespace {

constexpr float Length = 11.3f; ///< From the title stage to the origin, where the course begins.
constexpr float Width = 4.4f;
// The chequered line is 0.8 deep, so it covers x from -1.02 to -0.22 and ends short of the origin.
constexpr float LineX = -0.62f;
constexpr float Edge = Width / 2;

Shape Deck(const Theme& theme) {
    const Shape endRoll = Capsule({0, -0.1f, -Edge}, {0, -0.1f, Edge}, 0.17f, 8).Painted(theme.Trim).Glossy(0.5f);
    return {TrackModel(theme, Length, Width).At(-Length, 0, 0), endRoll.At(-Length, 0, 0)};
}

Shape Markings(const Theme& theme) {
    // The tip at x = 0.4 points towards the course. Three copies stand at -3.3, -2.6 and -1.9, so
    // the last tip, at -1.5, stays clear of the line.
    const Outline chevron{{0.4f, 0}, {-0.1f, 0.62f}, {-0.45f, 0.62f}, {0.05f, 0}, {-0.45f, -0.62f}, {-0.1f, -0.62f}};
    const Shape line = Decal(BoxOutline({0.8f, Width - 0.4f})).Painted(Colors::White).Chequered(Palette::Ink, 0.4f);
    // The lift of 0.006 keeps the markings out of the plane of the deck's top, where the two would
    // flicker.
    return Shape{line.At(LineX, 0, 0),
                 Decal(Rounded(chevron, 0.06f)).Painted(theme.Playful).At(-3.3f, 0, 0).Repeated(3, {0.7f, 0, 0})}
        .At(0, 0.006f, 0);
}

/// A striped post with a bunch of balloons. Nothing spans the track, where it would hide the runner.
Shape Gatepost(const Theme& theme) {
    Shape post{
        Cylinder(0.12f, 1.3f, 0, 8).Painted(Colors::White).Striped(theme.Trim, {0.5f, 1, 0}, 0.16f).At(0, 0.6f, 0),
        Sphere(0.2f, 10).Painted(theme.Frame).At(0, 1.3f, 0)};
    const std::pair<Vector3, Color> balloons[]{
        {{0, 2.45f, 0.25f}, Palette::Coin}, {{-0.36f, 2.05f, 0.3f}, Palette::Violet}, {{0.3f, 2, 0.45f}, Palette::Go}};
    // Each string runs from the ball on the post to the centre of its balloon. The end is hidden
    // inside, so no meeting point has to be worked out.
    for (const auto& [centre, color] : balloons)
        post += {Sphere(0.3f).Scaled(1, 1.15f, 1).Painted(color).At(centre),
                 Capsule({0, 1.3f, 0}, centre, 0.012f, 3).Painted(Colors::White)};
    return post.Glossy();
}

Looks StartLooks() {
    Looks looks(Deck);
    looks.Add(Markings, Looks::Shadow::None);
    for (const float side : {-1.f, 1.f}) {
        // A side of -1 mirrors the post across the track, so the balloons lean outwards on both
        // sides. The lambda captures by value because it is kept beyond this loop.
        looks.Add([=](const Theme& theme) { return Gatepost(theme).At(LineX, 0, Edge).Scaled(1, 1, side); });
        for (const float x : {LineX, -Length / 2, 0.6f - Length}) {
            // The pillars stand 0.1 inside the edge, at x = -0.62, -5.65 and -10.7 on each side.
            // The foam takes the same foot, raised or lowered to the water.
            const Vector3 foot{x, 0, side * (Edge - 0.1f)};
            looks.Add([=](const Theme& theme) { return PillarModel(theme, -TrackDepth / 2).At(foot); });
            looks.AddFoam(foot + Axis::Up * WaterLevel, PillarRadius + 0.15f);
        }
    }
    return looks;
}

void BuildPlatform(SceneObject& root) {
    root.SetLayer(Layers::Ground);
    auto& ground = root.Add<BoxCollider>();
    // Half the depth down, so the top of the box is at height 0, where the runner's feet are.
    ground.Centre = {-Length / 2, -TrackDepth / 2, 0};
    ground.Size = {Length, TrackDepth, Width};
    root.Add<Prop>().RscMesh = PropRsc::StartingArea;
}

} // namespace

void RegisterStartingArea() {
    const std::string path = ResourceNames::Get(PropRsc::StartingArea);
    Resources::Register(path, [] { return Template::Make("StartingArea", BuildPlatform); });
    Looks::Register(path, StartLooks);
}

StartingArea& AddStartingArea(SceneObject& scene) {
    auto& area = scene.AddChild("Start").Add<StartingArea>();
    area.PfbStartingArea = Resources::Load<Template>(ResourceNames::Get(PropRsc::StartingArea));
    return area;
}
