/*
 * Keeps a list of the rigid bodies that have entered the water, and lifts and slows them at each
 * physics step. OnTriggerEnter adds bodies and may splash; OnPhysicsStep moves the sea, drops
 * bodies that no longer qualify and hands the rest to Buoy. Leaving the volume does not take a
 * body off the list, but Buoy leaves it alone while it is clear of the surface.
 */
#include "game/gameplay/course/Sea.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/Vfx.h"

#include <algorithm>

namespace {

constexpr float Draught = 0.16f; ///< The depth over which the lift builds up.
constexpr float FullLift = 4;    ///< Times the weight. So much, that what floats rides high and stays in sight.
constexpr float WaterDrag = 7;
constexpr float SwellHeight = 0.035f;
constexpr float SwellRate = 2.4f; ///< Radians a second.

constexpr float SplashSpeed = 1.5f; ///< Whatever sinks slower slips in quietly.
constexpr float SplashRadius = 2;   ///< The limbs of one ragdoll make one splash between them.
constexpr float SplashPause = 1;

} // namespace

void Sea::OnEnable() {
    Listen(EventManager::OnGame, &Sea::FindPlayer);
}

void Sea::FindPlayer() {
    Player = Scene::FindWithTag(Tags::Player);
}

void Sea::OnPhysicsStep() {
    FollowPlayer();
    // Done before the loop, which dereferences each entry unchecked. A body without gravity has to
    // go, as nothing would balance its lift.
    std::erase_if(Floating, [](const Ref<RigidBody>& body) {
        return !body || !body->IsActiveAndEnabled() || body->IsKinematic() || !body->UseGravity;
    });
    for (const Ref<RigidBody>& body : Floating)
        Buoy(*body);
}

void Sea::FollowPlayer() {
    // Reach / 4 is 50, so the sea moves in occasional jumps and at least 150 units of water remain
    // ahead of the player.
    if (const Vector3 centre = Owner().Position(); Player && std::abs(Player->Position().x - centre.x) > Reach / 4)
        Owner().SetPosition({Player->Position().x, centre.y, centre.z});
}

void Sea::OnTriggerEnter(Collider& other) {
    RigidBody* body = other.Body();
    if (!body || body->IsKinematic())
        return;
    if (body->Velocity().y < -SplashSpeed)
        Splash({body->Position().x, Owner().Position().y, body->Position().z});
    // A body with several colliders enters several times; listed twice, it would be lifted twice a
    // step.
    if (std::ranges::find(Floating, body, &Ref<RigidBody>::Get) == Floating.end())
        Floating.emplace_back(body);
}

void Sea::Splash(Vector3 point) {
    // A splash is dropped only if it is both within the pause and near the last one, so two bodies
    // landing far apart each get theirs.
    if (Time::Now() < QuietUntil && glm::distance(point, LastSplash) < SplashRadius)
        return;
    LastSplash = point;
    QuietUntil = Time::Now() + SplashPause;
    SpawnEffect(PfbSplash, point);
}

void Sea::Buoy(RigidBody& body) const {
    const Vector3 position = body.Position();
    const float swell = SwellHeight * float(std::sin(Time::Now() * SwellRate + position.x + position.z));
    const float depth = Owner().Position().y + swell - position.y;
    // This gives 0 at 0.16 above the surface, 0.5 level with it and 1 at 0.16 below. Lift equals
    // weight at 0.25, so a body at rest settles about 0.08 above the swell.
    const float wet = InverseLerp(-Draught, Draught, depth);
    if (wet <= 0)
        return;
    const Vector3 lifted = body.Velocity() - Physics::Gravity * (FullLift * wet * Time::Delta());
    // Dividing slows the body without ever reversing it, however long the step; multiplying by 1
    // minus the drag would reverse it once a step exceeded 1/7 of a second.
    body.SetVelocity(lifted / (1 + WaterDrag * Time::Delta()));
}
