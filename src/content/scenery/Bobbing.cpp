/*
 * Swings an object about the pose it has at its start.
 */
#include "content/scenery/Bobbing.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"

void Bobbing::OnStart() {
    RestPosition = Owner().LocalPosition();
    RestRotation = Owner().LocalRotation();
    Phase = Random::Cosmetic().Range(0.f, 2 * Pi);
}

void Bobbing::OnFrame() {
    // Wrapped after each full turn, so that the phase stays small and keeps its precision however
    // long the object bobs.
    Phase = std::fmod(Phase + 2 * Pi * Time::Delta() / Period, 2 * Pi);
    const float rise = std::sin(Phase);
    Owner().SetLocalPosition(RestPosition + Axis::Up * (Rise * rise));
    Owner().SetLocalRotation(RestRotation * Euler(Tilt * std::cos(Phase), 0, Tilt * 0.5f * rise));
}
