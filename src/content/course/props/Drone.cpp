/*
 * Builds the foe in two templates: one holds its behaviour, sounds and beam, the other its themed
 * craft. The behaviour names its looks through `RscMesh` and has no body mesh of its own. The
 * craft carries the firing point as a child, so that the muzzle moves with the hovering model.
 * Meshes and the beam's material are made once and shared by the copies.
 */
#include "BrambleFramework/animators/PropRotate.h"
#include "content/course/kit/Looks.h"
#include "content/course/kit/TrackModels.h"
#include "content/course/props/Props.h"
#include "content/kit/Painter.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "content/scenery/Bobbing.h"
#include "content/screens/kit/Palette.h"
#include "content/sounds/Sounds.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/foe/Foe.h"

using namespace Kit;

namespace {

constexpr Color Hull = Hex(0x454A8C);
constexpr Color Skin = Hex(0x8BE34F);
constexpr Color Ray = Hex(0xFF3D8B);
/// Of the craft from the foe's own place, which in portrait lies under the score and the pause button.
constexpr Vector3 Perch{-0.6f, -0.9f, -0.9f};
// In the craft's own space. The barrel, its glowing tip and the firing point all use it, so the
// shot leaves from where the barrel is seen to end.
constexpr Vector3 Muzzle{0, -0.52f, 0.82f};

/// A one-eyed grump who has no patience with dawdlers. He faces +z.
Shape Pilot() {
    const Shape feeler{Capsule({0.16f, 0.3f, 0}, {0.3f, 0.62f, -0.04f}, 0.028f, 5).Painted(Skin),
                       Sphere(0.075f, 8).Painted(Palette::Coin).Glowing().At(0.3f, 0.64f, -0.04f)};
    // The brow is low in the middle and rises outwards, and its mirror image completes the scowl.
    const Shape eye{Sphere(0.2f).Painted(Colors::White).Glowing(0.5f),
                    Sphere(0.095f, 8).Painted(Palette::Ink).At(0, 0.02f, 0.135f),
                    Capsule({0, 0.13f, 0.17f}, {0.21f, 0.24f, 0.07f}, 0.045f, 6).Painted(Palette::Ink).Mirrored()};
    const Shape mouth = Tube({{-0.13f, -0.17f, 0.33f}, {0, -0.12f, 0.38f}, {0.13f, -0.17f, 0.33f}}, 0.03f, 0.03f, 5);
    const Shape fist = Sphere(0.1f, 8).Painted(Skin).At(0.34f, -0.17f, 0.33f);
    // The eye is centred 0.25 forward with a radius of 0.2, so it bulges 0.05 beyond the head's
    // radius of 0.4.
    return Shape{Sphere(0.4f, 14).Painted(Skin), feeler.Mirrored(), eye.At(0, 0.13f, 0.25f),
                 mouth.Painted(Palette::Ink), fist.Mirrored()}
        .Glossy(0.5f);
}

Shape Saucer(const Theme& theme) {
    const Outline hull{{0, -0.36f}, {0.45f, -0.32f}, {0.85f, -0.1f}, {0.85f, 0.05f}, {0.55f, 0.2f}, {0, 0.2f}};
    const Shape barrel = Capsule({0, -0.3f, 0.15f}, Muzzle, 0.12f, 8);
    return {
        Lathe(hull, 18).Painted(Hull).Glossy(),
        Torus(0.54f, 0.06f, 16, 5).Painted(Palette::Shield).Glowing(0.7f).At(0, 0.2f, 0),
        Hazardous(barrel, theme, Axis::Forward, 0.12f),
        Sphere(0.17f, 10).Painted(Ray).Glowing().At(Muzzle),
        Pilot().At(0, 0.46f, 0),
    };
}

// A mesh apart from the saucer, because it spins while the hull and pilot keep facing ahead.
Shape Bumper(const Theme& theme) {
    return {Torus(0.86f, 0.1f, 20, 6).Painted(theme.Hazard).Glossy(),
            SpikeModel(0.11f, 0.3f).Pointing(Axis::Right).At(0.92f, 0, 0).Around(10),
            Sphere(0.075f, 6).Painted(Palette::Coin).Glowing().At(0.7f, 0.15f, 0).Around(8)};
}

Template::Builder DroneLooks(const Theme& theme) {
    return [saucer = Mesh::Make(Saucer(theme).Data()), bumper = Mesh::Make(Bumper(theme).Data())](SceneObject& root) {
        root.SetLayer(Layers::Foe);
        // The way back along the foe's offset and the perch together. Its height is set to zero,
        // so that the craft turns towards the player but stays level.
        const Vector3 towardsPlayer = -(Foe::TargetOffset + Perch) * Vector3{1, 0, 1};
        SceneObject& craft = root.AddChild("Craft", Perch, LookRotation(towardsPlayer));
        // The children shrink too: the muzzle ends up 0.656 ahead of the craft's middle and not
        // 0.82.
        craft.SetLocalScale(Vector3{0.8f});
        craft.Add<MeshRenderer>(saucer);
        auto& hover = craft.Add<Bobbing>();
        hover.Tilt = 7;
        hover.Period = 1.4f;
        // The name is a constant of `Foe`, so that the model and the behaviour cannot disagree on
        // it.
        craft.AddChild(std::string(Foe::FiringPoint), Muzzle);

        // A child of the craft, so it hovers and tilts along with it while its own spin leaves the
        // craft alone.
        SceneObject& ring = craft.AddChild("Bumper", {0, -0.03f, 0});
        ring.Add<MeshRenderer>(bumper).CastShadows = false;
        ring.Add<PropRotate>().Speed = {0, 160, 0};
    };
}

MaterialPtr BeamMaterial() {
    Painter beam(4, 32, 1);
    // The pink glow goes first and the narrower white core over it. Both slabs are far longer than
    // the canvas is wide, so their ends fall outside it and the beam looks the same all along.
    beam.Blur(Slab(100, 22, 0), Ray, 8).Blur(Slab(100, 8, 0), Colors::White, 4);
    MaterialPtr material = Material::Make(Shading::Unlit, Colors::White, Blend::Alpha);
    material->MainTexture = Texture::Make(beam.Finish());
    return material;
}

TemplatePtr MakeFoe() {
    return Template::Make("Foe", [beamMaterial = BeamMaterial()](SceneObject& root) {
        root.SetLayer(Layers::Foe);
        auto& beam = root.Add<LineRenderer>();
        beam.Mat = beamMaterial;
        beam.StartWidth = 0.4f;
        beam.EndWidth = 0.6f;
        // Off from the start, so that no beam shows on a foe that has just been made.
        beam.SetEnabled(false);

        auto& foe = root.Add<Foe>();
        foe.RscMesh = PropRsc::Foe;
        // The effects are looked up as a copy is built, not when the foe is registered.
        foe.PfbCharge = Resources::Load<Template>("VFX/FoeCharge");
        foe.PfbExplode = Resources::Load<Template>("VFX/FoeExplode");
        foe.SndIdle = Sounds::Get(Sound::FoeHumLoop);
        foe.SndCharge = Sounds::Get(Sound::FoeCharge);
        foe.SndShoot = Sounds::Get(Sound::FoeShoot);
        foe.SndExplode = Sounds::Get(Sound::FoeExplode);
    });
}

} // namespace

void RegisterFoe() {
    Resources::Register(ResourceNames::Get(PropRsc::Foe), MakeFoe);
    Looks::Register(ResourceNames::Get(PropRsc::Foe), [] { return Looks().AddCustom(DroneLooks); });
}
