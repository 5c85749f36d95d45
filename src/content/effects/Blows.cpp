/*
 * Builds the effects of hits, bursts, splashes and the foe's shot from layers of particles. In the
 * one-shot effects, OneShot puts the main system on the root and removes the whole effect when
 * that system is done, while the other layers are children. Fling sets speed, size and motion
 * together, so lines that change its values follow it. FoeCharge differs: its layers loop, and
 * nothing here ends them.
 */
#include "content/effects/EffectKit.h"
#include "content/effects/Effects.h"
#include "content/kit/Solids.h"
#include "content/themes/Theme.h"
#include "engine/resources/Resources.h"
#include "game/rewards/avatars/Avatars.h"

using namespace Fx;

namespace {

// Shared by the foe's charge and its explosion, so that the two match.
constexpr Color Plasma = Hex(0xFF3D8B);

/// Speed lines.
void AddStreaks(SceneObject& root, int count, float speed, Color tint) {
    ParticleSystem& streaks = Fling(AddBurst(root, Picture::Drop, count), speed, 0.055f, {0.22f, 0.34f});
    streaks.Orientation = ParticleSystem::Facing::Velocity;
    streaks.Stretch = 0.06f;
    streaks.StartColors = {tint};
}

void AddRipple(SceneObject& root, float size, float seconds, float delay) {
    ParticleSystem& ripple = AddShockwave(root, Colors::White, size, seconds, delay);
    // Lifted a little, so that the flat ring does not lie in the same plane as the floor.
    ripple.Owner().SetLocalPosition({0, 0.04f, 0});
    ripple.Shape = EmissionShape::Circle(0);
    ripple.Orientation = ParticleSystem::Facing::Axis;
    // AddBurst numbers the layers from 1, so -1 draws the ripple before them.
    ripple.SortOrder = -1;
}

} // namespace

void Effects::KnockoutHit(SceneObject& root) {
    ParticleSystem& stars = Fling(OneShot(root, Picture::Star, 9), 5.5f, {0.2f, 0.34f}, {0.5f, 0.8f});
    // Two entries of three are yellow, which makes white the rarer colour.
    stars.StartColors = {Yellow, Yellow, Colors::White};
    stars.Gravity = 0.35f;
    AddShockwave(root, Colors::White, 1.9f, 0.25f);
    AddStreaks(root, 12, 8, Colors::White);
    AddFlash(root, Picture::Pow, Colors::White, 1.15f, 0.2f);
    AddSound(stars, Sound::KnockoutHit, true);
}

void Effects::BigBallHit(SceneObject& root) {
    ParticleSystem& puffs = Fling(OneShot(root, Picture::Puff, 8), 3.5f, {0.2f, 0.34f}, {0.35f, 0.5f});
    puffs.Shape = EmissionShape::Circle(0.15f, Axis::Forward);
    Fling(AddBurst(root, Picture::Star, 5), 4.5f, {0.15f, 0.24f}, 0.5f).StartColors = {Yellow};
    AddShockwave(root, Colors::White, 1.6f, 0.3f);
}

void Effects::ObstacleBurst(SceneObject& root) {
    // The theme is read when the effect is built, so a later change of avatar does not recolour
    // it.
    const Theme& theme = Theme::Of(Avatars::GetActiveDefinition().Theme);
    ParticleSystem& bits = Fling(OneShot(root, Picture::Drop, 22), 5.5f, {0.18f, 0.36f}, {0.7f, 1.1f});
    // The bits are solid pieces, so the picture's material that OneShot gave them is taken away.
    bits.Mat = nullptr;
    bits.Piece = Resources::Shared<Mesh>("Meshes/Debris", [] {
        return Mesh::Make(Kit::RoundedBox({1, 0.7f, 0.8f}, 0.16f, 1).Data());
    });
    bits.StartColors = {theme.Hazard, theme.Hazard, theme.Stripe};
    bits.Spin = {-500, 500};
    bits.Gravity = 0.55f;
    bits.Drag = 1.5f;
    bits.MaxParticles = 70;
    Fling(AddBurst(root, Picture::Puff, 7), 3.5f, {0.45f, 0.75f}, {0.35f, 0.55f}).Shape = EmissionShape::Sphere(0.3f);
    AddShockwave(root, Cyan, 2.6f, 0.35f);
    AddSound(bits, Sound::Burst, true);
}

void Effects::Splash(SceneObject& root) {
    const Color spray = Lerp(Theme::Of(Avatars::GetActiveDefinition().Theme).Water, Colors::White, 0.6f);
    ParticleSystem& drops = Fling(OneShot(root, Picture::Drop, 30), 6, {0.07f, 0.17f}, {0.7f, 1.1f});
    drops.Shape = EmissionShape::Cone(28, 0.3f);
    drops.StartColors = {Colors::White, spray};
    drops.Orientation = ParticleSystem::Facing::Velocity;
    drops.Stretch = 0.035f;
    drops.Gravity = 1;
    drops.Drag = 0.4f;
    ParticleSystem& foam = Fling(AddBurst(root, Picture::Puff, 12), 3, {0.25f, 0.45f}, {0.45f, 0.7f});
    foam.Shape = EmissionShape::Cone(65, 0.35f);
    foam.Gravity = 0.3f;
    // Later ripples are smaller: 3 units, then about 2.65, then 2.2. The last one ends at 1.6 s.
    for (const float delay : {0.f, 0.22f, 0.5f})
        AddRipple(root, 3 - 1.6f * delay, 1.1f, delay);
    AddSound(drops, Sound::Splash, true);
}

void Effects::FoeCharge(SceneObject& root) {
    // The return type is spelt out because the lambda would otherwise return a copy, and the
    // settings made on the result below would miss the real system.
    const auto layer = [&](Picture picture, Color tint, float rate, float lifetime, Curve size) -> ParticleSystem& {
        // A burst of 0 emits nothing, so the particles come from Rate alone.
        ParticleSystem& particles = AddBurst(root, picture, 0);
        particles.Owner().SetLayer(root.Layer());
        particles.Loops = true;
        particles.WorldSpace = false;
        particles.Rate = rate;
        particles.StartSpeed = 0;
        particles.StartLifetime = lifetime;
        particles.StartColors = {tint};
        particles.SizeOverLife = std::move(size);
        return particles;
    };
    layer(Picture::Glow, Plasma, 12, 0.2f, Curve::Smooth({{0, 0.2f}, {0.5f, 0.3f}, {1, 0.2f}}));
    layer(Picture::Ring, Plasma, 5, 0.45f, Curve::Linear({{0, 0.42f}, {1, 0.06f}})).ColorOverLife =
        Gradient::Fade(0.5f, 0.95f);
    ParticleSystem& sparks = layer(Picture::Twinkle, Yellow, 26, 0.35f, Curve::Linear({{0, 0.02f}, {1, 0.06f}}));
    sparks.Shape = EmissionShape::Sphere(1);
    sparks.Shape.FromEdge = true;
    // A negative speed draws the sparks inwards. In 0.35 s they cover about 0.91 of the radius of
    // 1, so they vanish just short of the centre.
    sparks.StartSpeed = -2.6f;
    layer(Picture::Drop, Colors::White, 14, 0.15f, Curve::Smooth({{0, 0.07f}, {0.5f, 0.1f}, {1, 0.07f}}));
}

// The foe aims at the runner's feet, so the blast stands on the floor: its smoke and its flash are lifted by their half
// size, or the floor would cut them off straight.
void Effects::FoeExplode(SceneObject& root) {
    constexpr float LargestPuff = 0.55f;
    constexpr float FlashSize = 1.5f;
    ParticleSystem& smoke = Fling(OneShot(root, Picture::Puff, 14), 4.5f, {0.3f, LargestPuff}, {0.45f, 0.8f});
    smoke.Shape = EmissionShape::Cone(80, 0.3f);
    smoke.Shape.Centre = {0, LargestPuff / 2, 0};
    smoke.StartColors = {Plasma, Orange, Yellow};
    smoke.Gravity = -0.2f;
    // The smoke on the root decides when the effect is removed, and each puff lives at least 0.45
    // s. The ripple, the streaks and the flash last no longer than that.
    AddRipple(root, 3.4f, 0.45f, 0);
    AddStreaks(root, 16, 11, Yellow);
    AddFlash(root, Picture::Pow, Colors::White, FlashSize, 0.22f).Owner().SetLocalPosition({0, FlashSize / 2, 0});
}
