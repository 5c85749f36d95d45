/*
 * Turns a gun towards the player on every frame and fires beams as routines. A shot fixes its ray
 * and length at the start, so the beam keeps its line while the gun goes on turning.
 */
#include "game/devtools/rigs/DebugLaser.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/gameplay/Layers.h"

namespace {

constexpr int NearEnd = 0, FarEnd = 1;
constexpr float Range = 30;
constexpr float BeamTime = 0.25f; ///< Seconds to grow, and again to shrink.
constexpr float BlastRadius = 1;
constexpr float BlastImpulse = 250;

} // namespace

void DebugLaser::Deactivate() {
    // A stopped `Shoot` never reaches its own last line, so the beam has to be hidden here.
    StopAllRoutines();
    Line->SetEnabled(false);
}

void DebugLaser::OnFrame() {
    Owner().LookAt(TfmPlayer->Position());
}

Routine DebugLaser::Shoot() {
    const Ray ray{Line->Owner().Position(), Line->Owner().Forward()};
    const float distance = glm::distance(ray.Origin, TfmPlayer->Position());
    // The ground point is found before the beam grows, but the blast comes after, so a player who
    // has moved away in time is missed. With no ground within `Range` the beam still shows,
    // without a blast.
    const std::optional<RaycastHit> ground = Physics::Raycast(ray, Range, Layers::Mask(Layers::Ground));

    Line->Points = {ray.Origin, ray.Origin};
    Line->SetEnabled(true);
    co_await Sweep(FarEnd, ray, distance);
    if (ground)
        Blast(ground->Point);
    co_await Sweep(NearEnd, ray, distance);
    Line->SetEnabled(false);
}

Routine DebugLaser::Sweep(int end, Ray ray, float distance) {
    for (float elapsed = 0; elapsed < BeamTime; elapsed += Time::Delta()) {
        // At a distance of 10, the end is 5 along the ray after 0.125 seconds.
        Line->Points[end] = ray.At(distance * elapsed / BeamTime);
        co_await NextFrame();
    }
}

void DebugLaser::Blast(Vector3 point) const {
    if (!Physics::CheckSphere(point, BlastRadius, Layers::Mask(Layers::Avatar)))
        return;
    TfmPlayer->Get<RigidBody>()->AddImpulse(Axis::Up * BlastImpulse);
    Console::Info("Hit the player");
}
