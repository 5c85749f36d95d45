/*
 * Builds confetti, fireworks and flames from the effect kit's layers. Confetti and the two
 * firework bursts start with a OneShot on the root and are removed when it is done, while the
 * flame and the trail loop until something else ends them. Blossom and MakeFlame set up a system
 * that the caller has already added, so they serve the root and its child layers alike.
 */
#include "content/effects/EffectKit.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"

using namespace Fx;

namespace {

/// Makes a shell of rays of the particles, which droop as they die.
void Blossom(ParticleSystem& rays, float speed, std::vector<Color> colors) {
    Fling(rays, speed, {0.075f, 0.11f}, {0.85f, 1.25f});
    // Fling lets the slowest start at 55% of the speed. Raising that to 85% keeps the rays
    // together as a shell: 4.42 to 5.2 for a speed of 5.2.
    rays.StartSpeed.Min = speed * 0.85f;
    rays.StartColors = std::move(colors);
    rays.Orientation = ParticleSystem::Facing::Velocity;
    rays.Stretch = 0.11f;
    rays.Gravity = 0.15f;
}

void AddGlitter(SceneObject& root, float radius) {
    ParticleSystem& glitter = AddBurst(root, Picture::Twinkle, 0, 0.25f);
    glitter.Duration = 0.6f;
    // The burst count is 0, so Rate supplies the glitter: 36 a second for 0.6 s makes about 21
    // twinkles. They start after 0.25 s and the last are gone by about 1.15 s.
    glitter.Rate = 36;
    glitter.Shape = EmissionShape::Sphere(radius);
    glitter.StartSpeed = 0.2f;
    glitter.StartSize = {0.14f, 0.28f};
    glitter.StartLifetime = 0.3f;
    glitter.StartColors = {Colors::White, Yellow};
}

void MakeFlame(ParticleSystem& flame, float size, float lifetime, Gradient colors) {
    flame.Loops = true;
    flame.Rate = 20;
    flame.Shape = EmissionShape::Cone(9, 0.04f);
    flame.StartSpeed = {0.9f, 1.2f};
    flame.StartSize = {size * 0.8f, size};
    flame.StartLifetime = {lifetime * 0.8f, lifetime};
    flame.Orientation = ParticleSystem::Facing::Velocity;
    flame.Stretch = 0.07f;
    flame.SizeOverLife = Curve::Smooth({{0, 0.7f}, {0.2f, 1}, {1, 0}});
    flame.ColorOverLife = std::move(colors);
}

} // namespace

void Effects::Confetti(SceneObject& root) {
    ParticleSystem& paper = Fling(OneShot(root, Picture::Paper, 60), 9, {0.15f, 0.22f}, {1.5f, 2.3f});
    paper.Shape = EmissionShape::Cone(26, 0.08f);
    // Fling has set this to 4.95. A lower minimum spreads the paper out along the cone.
    paper.StartSpeed.Min = 3;
    paper.StartColors = PartyColors;
    paper.Orientation = ParticleSystem::Facing::Tumble;
    paper.Aspect = 0.6f;
    paper.Spin = {300, 700};
    paper.Gravity = 0.33f;
    Fling(AddBurst(root, Picture::Puff, 4), 2.5f, {0.2f, 0.34f}, 0.35f).Shape = EmissionShape::Cone(40);
}

void Effects::FireCalm(SceneObject& root) {
    MakeFlame(AddEmitter(root, Picture::Drop), 0.38f, 0.5f, {{0, Hex(0xFFA62B)}, {0.5f, Orange}, {1, Hex(0xFF4F4F)}});
    // The core is smaller and dies sooner, so it climbs 0.36 at most, against 0.6 for the outer
    // flame.
    MakeFlame(AddBurst(root, Picture::Drop, 0), 0.23f, 0.3f, {{0, Hex(0xFFFBD6)}, {0.6f, Yellow}});
}

void Effects::Fireworks(SceneObject& root) {
    ParticleSystem& rays = OneShot(root, Picture::Drop, 44);
    Blossom(rays, 5.2f, PartyColors);
    Fling(AddBurst(root, Picture::Star, 8), 3, {0.18f, 0.28f}, {0.7f, 1}).StartColors = {Yellow};
    AddGlitter(root, 1.4f);
    AddFlash(root, Picture::Twinkle, Colors::White, 1.3f, 0.18f);
    AddSound(rays, Sound::Fireworks, false);
}

void Effects::FireworkSingle(SceneObject& root) {
    ParticleSystem& rays = OneShot(root, Picture::Drop, 26);
    Blossom(rays, 7, {Yellow, Orange});
    // Later and slower than the outer rays: these start at 4.25 to 5 and those at 5.95 to 7, which
    // leaves a gap between the two rings.
    ParticleSystem& inner = AddBurst(root, Picture::Drop, 18, 0.08f);
    Blossom(inner, 5, {Pink});
    // It bursts between the run camera and the avatar, so it opens into rings that can be seen through.
    rays.Shape = inner.Shape = EmissionShape::Circle(0.1f, normalize(Vector3{-1, 2, 0}));
    AddGlitter(root, 1.6f);
    AddFlash(root, Picture::Twinkle, Colors::White, 0.9f, 0.14f);
    AddSound(rays, Sound::FireworkBang, false);
}

void Effects::FireworkTrail(SceneObject& root) {
    ParticleSystem& sparks = Fling(AddEmitter(root, Picture::Twinkle), 0.9f, {0.22f, 0.42f}, {0.3f, 0.55f});
    sparks.Loops = true;
    sparks.Rate = 70;
    sparks.Gravity = 0.15f;
    sparks.StartColors = {Yellow, Orange, Pink};
    // Uses Sounds::AddNode directly, since a looping emitter has no end for AddSound to put off.
    Sounds::AddNode(root, Sound::FireworkRise);
}
