/*
 * Builds the dizzy halo, the shield bubble and the teleport burst under the root they are given.
 * Dizzy nests a tilted halo in a spinner that is raised clear of the hat, Shield animates the
 * scale of a mesh, and Teleport layers particle systems from the effect kit. Meshes and the clip
 * are shared under a key, so a key must stand for one shape.
 */
#include "BrambleFramework/animators/PropRotate.h"
#include "content/effects/EffectKit.h"
#include "content/effects/Effects.h"
#include "content/kit/Solids.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"

using namespace Fx;
using namespace Kit;

namespace {

/// A star that stays on its object and faces the viewer from wherever it is seen.
void AddStar(SceneObject& object) {
    ParticleSystem& star = AddEmitter(object, Picture::Star);
    star.Bursts = {{0, 1, 1}};
    star.WorldSpace = false;
    star.StartLifetime = std::numeric_limits<float>::max();
    star.StartSpeed = 0;
    star.StartSize = 0.23f;
    star.StartAngle = {0, 360};
    star.Spin = 200;
    star.StartColors = {Yellow};
    // With so long a lifetime the star's age stays at the very start of this curve, where
    // AddEmitter's default would hold it at 0.4 of its size.
    star.SizeOverLife = Curve::Constant(1);
}

/// Lifts the halo, along its -z, over whatever the avatar wears on its head.
class HatClearance : public Component {
    // Climbs from the spinner to the nearest ancestor with a Skin child and measures its mesh
    // once, at the start, so the effect must hang below the avatar by then. With no such ancestor
    // the halo stays where it is.
    void OnStart() override {
        constexpr float BareHeight = 1.3f;
        for (const SceneObject* above = Owner().Parent(); above; above = above->Parent())
            if (const SceneObject* skin = above->Child("Skin")) {
                const float height = skin->Get<SkinnedMeshRenderer>()->Model->LocalBounds().Max.y;
                // A top at 1.5 lifts the halo by 0.2; a top at 1.1 gives 0, as the halo is not
                // lowered.
                return Owner().SetLocalPosition({0, 0, -std::max(0.f, height - BareHeight)});
            }
    }
};

/// The bubble breathes.
AnimationClipPtr MakeBubbleWobble() {
    const AnimationClipPtr clip = AnimationClip::Loop(1.6f);
    // One full sine per loop, so the end meets the beginning. At 0.4 s the bubble is 2.5% wider
    // and 2.5% lower, and at 1.2 s the reverse.
    clip->Scale("", [](float seconds) {
        return Vector3{1} + Vector3{0.025f, -0.025f, 0.025f} * std::sin(seconds / 1.6f * 2 * Pi);
    });
    return clip;
}

} // namespace

void Effects::Dizzy(SceneObject& root) {
    constexpr float Radius = 0.34f;
    constexpr int Stars = 4;
    // Spinning a tilted halo makes it wobble.
    SceneObject& spinner = root.AddChild("Spinner");
    spinner.Add<HatClearance>();
    spinner.Add<PropRotate>().Speed = {0, 0, 380};
    SceneObject& halo = spinner.AddChild("Halo", {}, Euler(10, 0, 0));
    const auto hoop = Resources::Shared<Mesh>(
        "Meshes/Halo", [] { return Mesh::Make(Torus(Radius, 0.01f, 24, 4).Turned(90, 0, 0).Data()); });
    halo.Add<MeshRenderer>(hoop, Material::Make(Shading::Unlit)).CastShadows = false;
    for (int i = 0; i < Stars; ++i)
        AddStar(halo.AddChild("Star", {Polar(Radius + 0.03f, 360.f * float(i) / Stars), 0}));
    Sounds::AddNode(root, Sound::Dizzy);
}

void Effects::Shield(SceneObject& root) {
    SceneObject& bubble = root.AddChild("Bubble", {0, 0.7f, 0});
    // Egg-shaped, so that the bubbles of the title's row do not run into each other.
    const auto shell = Resources::Shared<Mesh>(
        "Meshes/Bubble", [] { return Mesh::Make(Sphere(1, 28).Scaled(0.56f, 0.78f, 0.6f).Data()); });
    bubble.Add<MeshRenderer>(shell, Material::Make(Shading::Bubble, Cyan)).CastShadows = false;
    auto& wobble = bubble.Add<ClipPlayer>();
    // The clip writes the object's scale, around 1, so the egg's proportions have to be in the
    // mesh: on the object they would be overwritten.
    wobble.Clip = Resources::Shared<AnimationClip>("Clips/BubbleWobble", MakeBubbleWobble);
    wobble.PlayOnStart = true;
}

void Effects::Teleport(SceneObject& root) {
    constexpr float Length = 0.75f;
    ParticleSystem& puffs = Fling(OneShot(root, Picture::Puff, 10), 4.5f, {0.3f, 0.5f}, {0.35f, 0.5f});
    puffs.StartColors = {Colors::White, Hex(0xD9C9FF)};
    AddFlash(root, Picture::Halo, Violet.WithAlpha(0.8f), 2.6f, Length);

    ParticleSystem& hoops = AddShockwave(root, Violet, 1.4f, 0.5f);
    hoops.Owner().SetLocalPosition({0, -0.5f, 0});
    // Rate works for as long as Duration, which OneShot left at 0.1 s. Over 0.75 s it adds about
    // five hoops to the first one.
    hoops.Duration = Length;
    hoops.Rate = 7;
    hoops.Shape = EmissionShape::Cone(0);
    hoops.StartSpeed = 3;
    hoops.Orientation = ParticleSystem::Facing::Axis;
    hoops.SizeOverLife = Curve::Smooth({{0, 0.8f}, {0.3f, 1}, {1, 0.5f}});

    ParticleSystem& swirl = AddBurst(root, Picture::Twinkle, 8);
    swirl.Duration = Length;
    swirl.Rate = 45;
    swirl.Shape = EmissionShape::Circle(0.6f);
    swirl.Shape.FromEdge = true;
    // The twinkles start at rest on the edge; Orbit carries them round and the negative Gravity
    // lifts them.
    swirl.StartSpeed = 0;
    swirl.Gravity = -0.7f;
    swirl.Orbit = 420;
    swirl.StartSize = {0.18f, 0.34f};
    swirl.StartLifetime = {0.4f, 0.65f};
    swirl.StartColors = {Cyan, Yellow, Colors::White, Violet};
    AddSound(puffs, Sound::Teleport, false);
}
