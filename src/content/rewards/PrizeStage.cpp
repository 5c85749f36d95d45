/*
 * Assembles the prize machine as a scene far off to the side, with its own camera, and hands the
 * moving parts to a PrizeMachine. AddPrizeMachine makes the root, the camera, the spawn point and
 * the sounds, then fills a Stage child with the backdrop, mallet, gears, cabinet, chest and
 * poppers. Two kinds of movement must agree: the mallet and gears follow curves that last
 * SwingTime, while cabinet, chest and halo follow an animator that switches on "Open". The burst
 * clip counts its time from the blow, which the mallet reaches at BlowTime.
 */
#include "BrambleFramework/animators/PropRotate.h"
#include "BrambleFramework/animators/PropRotateCurve.h"
#include "content/Curves.h"
#include "content/effects/EffectKit.h"
#include "content/kit/Solids.h"
#include "content/rewards/MachineModels.h"
#include "content/rewards/Rewards.h"
#include "content/sounds/Sounds.h"
#include "content/stage/CogStand.h"
#include "content/stage/Lens.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/Layers.h"
#include "game/rewards/prize/PrizeCamera.h"
#include "game/rewards/prize/PrizeMachine.h"

using namespace Kit;
using namespace MachineModels;

namespace {

constexpr Vector3 StagePlace{-200, 0, 0};
constexpr float StageYaw = 30; ///< Puts the sun behind the viewer's left shoulder.
constexpr Vector3 CabinetPlace{0, 0, 0.9f};
constexpr Vector3 ChestPlace{0, 0, -1.25f};
constexpr float BlowTime = 0.7f; ///< Seconds into the swing, as in its sound.
constexpr float SwingTime = 2;

SceneObject& AddPart(SceneObject& parent, std::string name, const Shape& shape, Vector3 position = {}) {
    SceneObject& part = parent.AddChild(std::move(name), position);
    part.Add<MeshRenderer>(Mesh::Make(shape.Data()));
    return part;
}

/// Its paint is shown as it is, whatever the theme's light and fog.
SceneObject& AddShining(SceneObject& parent, std::string name, const Shape& shape, Vector3 position,
                        Shading shading = Shading::Unlit) {
    // The material is replaced before its fog is switched off, so the change doesn't touch the one
    // that AddPart's renderer came with.
    SceneObject& part = AddPart(parent, std::move(name), shape, position);
    auto& renderer = *part.Get<MeshRenderer>();
    renderer.Mat = Material::Make(shading);
    renderer.Mat->Fogged = renderer.CastShadows = renderer.ReceiveShadows = false;
    return part;
}

/// Blends a disc's paint into `color` from its middle to `radius`.
Shape FadedOutwards(const Shape& disc, Color color, float radius) {
    // Distance is measured from the shape's own origin, so a disc has to be faded before it is
    // moved. The mesh data is a copy and `disc` keeps its paint. Only vertices are tinted: the
    // rays have theirs at the middle and the rim, and the blend runs between them.
    MeshData data = disc.Data();
    for (Vertex& vertex : data.Vertices)
        vertex.Tint = Pack(Lerp(Unpack(vertex.Tint), color, length(vertex.Position) / radius));
    return Shape(std::move(data));
}

void AddBackdrop(SceneObject& stage) {
    AddPart(stage, "Podium", Podium()).Get<MeshRenderer>()->CastShadows = false;
    const Shape rays = FadedOutwards(Rays(22, 14, Hex(0xB98CFF), Hex(0xD9A8FF)), Hex(0x4A2FC0), 18);
    AddShining(stage, "Rays", rays, {0, 1.6f, 4.5f}).Add<PropRotate>().Speed = {0, 0, 5};

    // The twinkles hang between the rays at z = 4.5 and the cabinet. At 30 a second, living 1.4
    // seconds, about 42 are there at once; they grow from nothing and shrink to nothing, so none
    // pops in or out.
    ParticleSystem& twinkles = Fx::AddEmitter(stage.AddChild("Twinkles", {0, 3.5f, 3.5f}), Fx::Picture::Twinkle);
    twinkles.Loops = true;
    twinkles.Rate = 30;
    twinkles.Shape = EmissionShape::Box({18, 9, 0.5f});
    twinkles.StartSpeed = 0.1f;
    twinkles.StartSize = {0.25f, 0.6f};
    twinkles.StartLifetime = 1.4f;
    twinkles.SizeOverLife = Curve::Smooth({{0, 0}, {0.4f, 1}, {1, 0}});
    twinkles.StartColors = {Colors::White, Fx::Yellow};

    // The sun stands too high to light the fronts.
    auto& footlight = stage.AddChild("Footlight", {-0.8f, 2.4f, -5}).Add<Light>();
    footlight.Type = LightType::Point;
    footlight.Range = 11;
    footlight.Intensity = 0.14f;
}

/// Draws back, strikes, rebounds and returns.
PropRotateCurve& AddSmasher(SceneObject& stage) {
    constexpr float RestAngle = 32;
    constexpr float Height = CabinetHeight + 1.1f;
    // The post stands one MalletReach to the right of the cabinet, so when the mallet lies level
    // its head is right above the cabinet's middle, where the plunger is.
    const Vector3 foot = CabinetPlace + Axis::Right * MalletReach;
    AddPart(stage, "Post", Post(Height), foot);
    SceneObject& mallet = AddPart(stage, "Smasher", Mallet(), foot + Axis::Up * Height);
    mallet.SetLocalRotation(Euler(0, 0, RestAngle));

    constexpr float Blow = BlowTime / SwingTime;
    // A value of 1 is 58 degrees on top of the resting 32, which makes the mallet level. It draws
    // back to -0.56, almost upright, strikes at 0.35 of the swing, or 0.7 seconds, and goes on to
    // 1.16, about 99 degrees. It must end on 0 to come to rest where it began.
    const Curve swing = Curve::Smooth({{0, 0},
                                       {Blow * 0.55f, -0.5f},
                                       {Blow * 0.8f, -0.56f},
                                       {Blow, 1},
                                       {0.41f, 1.16f},
                                       {0.6f, -0.14f},
                                       {0.8f, 0.05f},
                                       {1, 0}});
    auto& smasher = mallet.Add<PropRotateCurve>();
    smasher.Set(Curves::Make(swing), SwingTime, false, {0, 0, 90 - RestAngle});
    return smasher;
}

/// They tick backwards while the mallet is drawn, and whirl once it has struck.
void AddGears(SceneObject& stage, PrizeMachine& machine) {
    struct Gear {
        Vector3 Place;
        int Teeth;
        Color Paint;
        float Turns;
    };
    // The dip ends at 0.33, just before the blow at 0.35. For a gear of one turn it is about 22
    // degrees backwards.
    const TweenCurvePtr whirl = Curves::Make(Curve::Smooth({{0, 0}, {0.33f, -0.06f}, {0.62f, 0.75f}, {1, 1}}));
    // Teeth times turns is 12 for every gear, as in 8 * 1.5 and 9 * 4 / 3, so all the rims pass
    // the same number of teeth. The signs alternate down the left side because neighbouring gears
    // turn opposite ways. A gear with another number of teeth needs its turns worked out anew.
    for (const Gear& gear :
         {Gear{{-1.5f, 3, 0.3f}, 12, Hex(0x3DD1A0), 1}, Gear{{-1.72f, 1.88f, -0.3f}, 8, Hex(0xFF9340), -1.5f},
          Gear{{-1.62f, 0.9f, -0.3f}, 9, Hex(0x45D4F0), 4.f / 3},
          Gear{{1.62f, 1.6f, -0.3f}, 10, Hex(0xFF9340), -1.2f}}) {
        const Shape cog = CogModel(gear.Teeth, 0.065f * float(gear.Teeth), 0.24f, gear.Paint).Glowing(0.25f);
        auto& turn = AddPart(stage, "Gear", cog, CabinetPlace + gear.Place).Add<PropRotateCurve>();
        turn.Set(whirl, SwingTime, false, {0, 0, 360 * gear.Turns});
        machine.Gears.emplace_back(turn);
    }
}

/// Makes the two sets of bulbs swell by turns, `rate` times a second.
void Chase(AnimationClip& clip, float rate) {
    for (const float side : {-1.f, 1.f})
        clip.Move(side < 0 ? "BulbsA" : "BulbsB",
                  [=](float s) { return Axis::Forward * (0.05f + 0.05f * side * std::sin(2 * Pi * rate * s)); });
}

/// A swing that starts at `from` seconds and dies away.
float Wobble(float seconds, float from, float rate, float decay) {
    // Before `from` the time is held at 0, where the sine is 0 too, so the swing sets in without a
    // jump.
    const float t = std::max(0.f, seconds - from);
    return std::sin(2 * Pi * rate * t) * std::exp(-decay * t);
}

// What is lost in height is shared between the two widths: 0.14 gives {1.07, 0.86, 1.07}. A
// negative amount stretches, so a Wobble can be passed straight in.
Vector3 Squash(float amount) {
    return {1 + amount / 2, 1 - amount, 1 + amount / 2};
}

/// Now and then something inside the chest tries to get out.
AnimationClipPtr Waiting() {
    const AnimationClipPtr clip = AnimationClip::Loop(2);
    Chase(*clip, 1);
    clip->Turn("Chest",
               [](float s) {
                   return Vector3{0, 0, 5 * Wobble(s, 0.8f, 4, 4)};
               })
        .Turn("Lid",
              [](float s) {
                  // The absolute value keeps the lid from turning down into the chest and makes
                  // each swing a fresh knock.
                  return Vector3{16 * std::abs(Wobble(s, 0.8f, 2.5f, 4)), 0, 0};
              })
        .Scale("Halo", Tracks::Constant({}));
    return clip;
}

/// Begins as the mallet lands.
AnimationClipPtr Bursting() {
    const AnimationClipPtr clip = AnimationClip::Loop(60);
    Chase(*clip, 3);
    clip->Scale("Cabinet", [](float s) { return Squash(0.14f * Wobble(s, 0, 3, 5)); })
        .Move("Plunger", Tracks::Smooth({{0, {}}, {0.06f, {0, -0.22f, 0}}, {0.3f, {}}}))
        .Turn("Capsules", Tracks::Smooth({{0, {}}, {0.5f, {0, 0, 560}}, {1.3f, {0, 0, 720}}}))
        .Move("Chest", Tracks::Smooth({{0, {}}, {0.14f, {0, 0.4f, 0}}, {0.3f, {}}}))
        .Scale("Chest", [](float s) { return Squash(0.2f * Wobble(s, 0.28f, 3, 7)); })
        .Turn("Lid", Tracks::Smooth({{0.08f, {}}, {0.3f, {120, 0, 0}}, {0.45f, {100, 0, 0}}, {0.6f, {110, 0, 0}}}))
        .Scale("Halo", Tracks::Smooth({{0.25f, {}}, {0.6f, Vector3{1.1f}}, {0.8f, Vector3{1}}}))
        .Turn("Halo", [](float s) {
            return Vector3{0, 0, -24 * s};
        });
    return clip;
}

// The clips find their parts by name, so the names given here have to match those in Waiting,
// Bursting and Chase. Nesting matters as well: plunger, capsules, glass and bulbs hang on the
// cabinet and are squashed with it, and the lid hops with the chest. Mallet and gears stay
// outside, since they have curves of their own.
Animator& AddWorks(SceneObject& stage) {
    SceneObject& works = stage.AddChild("Works");
    SceneObject& cabinet = AddPart(works, "Cabinet", Cabinet(), CabinetPlace);
    AddPart(cabinet, "Plunger", Plunger(), {0, CabinetHeight + 0.15f, 0});
    AddPart(cabinet, "Capsules", Capsules(), Porthole).Get<MeshRenderer>()->CastShadows = false;
    const Shape glass = Dome(PortholeRadius, 90, 20).Scaled(1, 0.5f, 1).Pointing(-Axis::Forward);
    AddShining(cabinet, "Glass", glass, Porthole, Shading::Bubble);
    AddShining(cabinet, "BulbsA", Bulbs(0), Porthole);
    AddShining(cabinet, "BulbsB", Bulbs(1), Porthole);

    SceneObject& chest = AddPart(works, "Chest", Chest(), ChestPlace);
    AddPart(chest, "Lid", Lid(), {0, ChestSize.y, ChestSize.z / 2});
    auto& halo = *AddPart(works, "Halo", Rosette(1.2f), {0, 2.1f, -0.1f}).Get<MeshRenderer>();
    halo.CastShadows = halo.ReceiveShadows = false;

    const auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Waiting", Waiting());
    controller->AddState("Bursting", Bursting());
    // The short fade lets the burst follow the blow at once. The way back has none, so the lid and
    // halo don't drift through half-open poses.
    controller->AddTransition("Waiting", "Bursting", {.If = {When::On("Open")}, .Fade = 0.04f});
    controller->AddTransition("Bursting", "Waiting", {.If = {When::Off("Open")}, .Fade = 0});
    return works.Add<Animator>(controller);
}

void AddPoppers(SceneObject& stage, PrizeMachine& machine) {
    for (const float side : {-1.f, 1.f}) {
        SceneObject& popper = AddPart(stage, "Popper", Popper(), {side * 1.95f, 0.16f, -0.85f});
        // `side` mirrors the tilt, so both poppers lean inwards, and the -16 leans them towards
        // the viewer.
        popper.SetLocalRotation(Euler(-16, 0, side * 17));
        SceneObject& mouth = popper.AddChild("Confetti", {0, 0.8f, 0});
        ParticleSystem& paper = Fx::Fling(Fx::AddEmitter(mouth, Fx::Picture::Paper), 13, {0.1f, 0.17f}, {2.2f, 3.4f});
        // Nothing flies when the stage is switched on; the confetti waits until it is played
        // through the machine's list.
        paper.PlayOnEnable = false;
        paper.Bursts = {{0, 45, 45}, {0.25f, 20, 20}};
        paper.Shape = EmissionShape::Cone(24, 0.1f);
        paper.StartColors = Fx::PartyColors;
        paper.Orientation = ParticleSystem::Facing::Tumble;
        paper.Aspect = 0.6f;
        paper.Spin = {300, 700};
        paper.Gravity = 0.33f;
        machine.Confetti.emplace_back(paper);
    }
}

PrizeCamera& AddCamera(SceneObject& root) {
    const Quaternion tilt = Euler(11, 0, 0);
    // This is straight against the line of sight. Stepping back along it keeps the point at height
    // 2.15 in the middle of the picture, and the zoom target uses the same direction, so the view
    // moves in without having to tilt.
    const Vector3 back = tilt * -Axis::Forward;
    SceneObject& object = root.AddChild("PrizeCamera", Vector3{0, 2.15f, 0} + back * 17.5f, tilt);
    AddLens(object, 34, 22);
    object.Add<AudioListener>().SetEnabled(false);
    auto& camera = object.Add<PrizeCamera>();
    camera.ZoomTarget = root.AddChild("ZoomTarget", ChestPlace + Axis::Up * 1.6f + back * 10.f);
    camera.ZoomSpeed = 5;
    return camera;
}

} // namespace

// The spawn point has to exist before the reveal sound, which hangs on it. It lies 0.17 above the
// chest's rim, clear of the mound of gold. Camera, spawn point and sounds belong to the root and
// not to Stage, so they don't depend on the object that is listed in Bgs.
void AddPrizeMachine(SceneObject& scene) {
    SceneObject& root = scene.AddChild(Tags::PrizeMachine, StagePlace, Euler(0, StageYaw, 0));
    root.Tag = Tags::PrizeMachine;
    auto& machine = root.Add<PrizeMachine>();
    machine.Cam = AddCamera(root);
    machine.SpawnCurve = Curves::Overshoot();
    // A yaw of 180 faces the viewer. The prize turns at 45 degrees a second, so it rises turned towards the viewer and
    // looks straight out as its name comes up, half a second after the turn ends.
    machine.TfmSpawn = root.AddChild("Spawn", ChestPlace + Axis::Up * (ChestSize.y + 0.17f), Euler(0, 110, 0));
    machine.AudSmasher = Sounds::AddNode(root, Sound::PrizeSmash);
    machine.AudSmasher->PlayOnStart = false;
    machine.AudReveal = Sounds::AddNode(*machine.TfmSpawn, Sound::PrizeReveal);
    machine.AudReveal->PlayOnStart = false;

    SceneObject& stage = root.AddChild("Stage");
    machine.Bgs = {stage};
    AddBackdrop(stage);
    machine.PrizeSmasher = AddSmasher(stage);
    AddGears(stage, machine);
    machine.AnmChest = AddWorks(stage);
    AddPoppers(stage, machine);
}
