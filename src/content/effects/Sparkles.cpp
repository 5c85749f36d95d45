/*
 * Builds the three pickup effects from one recipe, which differs between them just in tint,
 * particle count, size and sound.
 */
#include "content/effects/EffectKit.h"
#include "content/effects/Effects.h"

using namespace Fx;

namespace {

void Sparkle(SceneObject& root, Color tint, int count, float size, Sound sound) {
    // The speed grows with the size, so the twinkles keep pace with the ring: 1.2 gives 3.36 and 2
    // gives 5.6.
    ParticleSystem& twinkles = Fling(OneShot(root, Picture::Twinkle, count), 2.8f * size, {0.2f, 0.36f}, {0.3f, 0.5f});
    twinkles.StartColors = {tint, tint, Colors::White};
    AddShockwave(root, tint, size, 0.25f);
    AddSound(twinkles, sound, true);
}

} // namespace

void Effects::CoinCollect(SceneObject& root) {
    Sparkle(root, Yellow, 7, 1.2f, Sound::Coin);
}

void Effects::MegaCoinCollect(SceneObject& root) {
    Sparkle(root, Yellow, 16, 2, Sound::MegaCoin);
}

void Effects::ShieldCollect(SceneObject& root) {
    Sparkle(root, Cyan, 12, 1.7f, Sound::ShieldPickup);
}
