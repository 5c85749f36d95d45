#pragma once

#include "content/sounds/Sound.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

/// The pieces that the effects are put together from.
namespace Fx {

/// The pictures that particles are drawn with. All but the last are white, to be tinted.
NAMED_ENUM(Picture, Drop, Puff, Glow, Halo, Ring, Star, Twinkle, Paper, Pow);

inline constexpr Color Yellow = Hex(0xFFD93C);
inline constexpr Color Orange = Hex(0xFF8A2B);
inline constexpr Color Pink = Hex(0xFF5C9A);
inline constexpr Color Cyan = Hex(0x45D4F0);
inline constexpr Color Violet = Hex(0x9B6BFF);
inline const std::vector<Color> PartyColors{Yellow, Orange, Pink, Cyan, Hex(0x3DD16F), Violet};

/// Gives `object` a system that draws `picture` and emits nothing yet.
ParticleSystem& AddEmitter(SceneObject& object, Picture picture);
/// Makes `root` an effect that lets out `count` particles at once, and goes when it and all below it are done.
ParticleSystem& OneShot(SceneObject& root, Picture picture, int count);
/// One more layer of an effect: `count` particles at once, `delay` seconds in.
ParticleSystem& AddBurst(SceneObject& root, Picture picture, int count, float delay = 0);
/// One picture that pops up on the spot and is gone after `seconds`.
ParticleSystem& AddFlash(SceneObject& root, Picture picture, Color tint, float size, float seconds, float delay = 0);
/// A ring that widens to `size` as it fades.
ParticleSystem& AddShockwave(SceneObject& root, Color tint, float size, float seconds, float delay = 0);

/// Flings the particles out at up to `speed`, to slow down in the air.
ParticleSystem& Fling(ParticleSystem& particles, float speed, Spread size, Spread lifetime);

/// Gives a one-shot a sound, and keeps it alive until that has ended. Unless `atOnce`, its spawner plays it.
void AddSound(ParticleSystem& oneShot, Sound sound, bool atOnce);

} // namespace Fx
