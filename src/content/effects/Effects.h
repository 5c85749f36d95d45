#pragma once

class SceneObject;

/// Registers every template under "VFX/".
void RegisterEffects();

/// Each of these makes an effect of an empty object.
namespace Effects {

// Blows.
void KnockoutHit(SceneObject& root);
void BigBallHit(SceneObject& root);
/// Its spawner shapes and scales the root's emission to fit the obstacle.
void ObstacleBurst(SceneObject& root);
/// Belongs on the surface of the water.
void Splash(SceneObject& root);
/// The foe sets the start size of all its systems, up to 5.
void FoeCharge(SceneObject& root);
void FoeExplode(SceneObject& root);

// What an avatar wears.
/// Circles in its x-y plane.
void Dizzy(SceneObject& root);
void Shield(SceneObject& root);
void Teleport(SceneObject& root);

// Pickups, each with its sound.
void CoinCollect(SceneObject& root);
void MegaCoinCollect(SceneObject& root);
void ShieldCollect(SceneObject& root);

// Celebrations.
/// Shoots along its +y.
void Confetti(SceneObject& root);
void FireCalm(SceneObject& root);
void Fireworks(SceneObject& root);
void FireworkSingle(SceneObject& root);
void FireworkTrail(SceneObject& root);

} // namespace Effects
