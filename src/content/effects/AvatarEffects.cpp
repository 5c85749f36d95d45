#include "BrambleFramework/animators/PropRotate.h"
#include "content/effects/EffectKit.h"
#include "content/effects/Effects.h"
#include "content/kit/Solids.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"

using namespace Fx;
using namespace Kit;

namespace {

/// Stars on a thin halo in the x-y plane, their tops towards -z.
MeshPtr MakeHalo() {
    constexpr float Radius = 0.33f;
    const Shape star = Extrude(Rounded(StarOutline(5, 0.115f, 0.055f), 0.02f, 1), 0.05f, 0.018f).Painted(Yellow);
    return Mesh::Make(
        Shape{star.Turned(-25, 0, 0).At(0, 0, Radius).Around(4).Glowing(0.55f), Torus(Radius, 0.009f, 24, 4).Glowing()}
            .Turned(-90, 0, 0)
            .Data());
}

/// The bubble breathes.
AnimationClipPtr MakeBubbleWobble() {
    const AnimationClipPtr clip = AnimationClip::Loop(1.6f);
    clip->Scale("", [](float seconds) {
        return Vector3{1} + Vector3{0.025f, -0.025f, 0.025f} * std::sin(seconds / 1.6f * 2 * Pi);
    });
    return clip;
}

} // namespace

void Effects::Dizzy(SceneObject& root) {
    // Spinning a tilted halo makes it wobble.
    SceneObject& spinner = root.AddChild("Spinner");
    spinner.Add<PropRotate>().Speed = {0, 0, 420};
    SceneObject& halo = spinner.AddChild("Halo", {}, Euler(10, 0, 0));
    halo.Add<MeshRenderer>(Resources::Shared<Mesh>("Meshes/DizzyHalo", MakeHalo)).CastShadows = false;
    Sounds::AddNode(root, Sound::Dizzy);
}

void Effects::Shield(SceneObject& root) {
    SceneObject& bubble = root.AddChild("Bubble", {0, 0.64f, 0});
    const auto shell = Resources::Shared<Mesh>("Meshes/Bubble", [] { return Mesh::Make(Sphere(0.76f, 28).Data()); });
    bubble.Add<MeshRenderer>(shell, Material::Make(Shading::Bubble, Cyan)).CastShadows = false;
    auto& wobble = bubble.Add<ClipPlayer>();
    wobble.Clip = Resources::Shared<AnimationClip>("Clips/BubbleWobble", MakeBubbleWobble);
    wobble.PlayOnStart = true;
}

void Effects::Teleport(SceneObject& root) {
    ParticleSystem& swirl = OneShot(root, Picture::Twinkle, 12);
    swirl.StartSpeed = {1.5f, 3};
    swirl.Drag = 3;
    swirl.StartSize = {0.2f, 0.36f};
    swirl.StartLifetime = {0.5f, 0.8f};
    swirl.StartColors = {Colors::White, Yellow};

    ParticleSystem& beam = AddBurst(root, Picture::Twinkle, 0);
    beam.Duration = 0.75f;
    beam.Rate = 55;
    beam.Shape = EmissionShape::Circle(0.5f);
    beam.Shape.FromEdge = true;
    beam.StartSpeed = 0;
    beam.Gravity = -0.7f;
    beam.Orbit = 420;
    beam.StartSize = {0.12f, 0.26f};
    beam.StartLifetime = {0.4f, 0.65f};
    beam.StartColors = {Cyan, Colors::White, Hex(0x9B6BFF)};

    AddFlash(root, Picture::Glow, Cyan.WithAlpha(0.7f), 2.2f, 0.5f);
    for (const float delay : {0.f, 0.3f, 0.6f})
        AddShockwave(root, Cyan, 2, 0.4f, delay);
    AddSound(swirl, Sound::Teleport, false);
}
