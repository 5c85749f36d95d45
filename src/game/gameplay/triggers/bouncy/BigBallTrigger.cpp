/*
 * Takes the first contact point of an avatar and lets its direction from the ball's centre decide
 * the outcome. On its feet, the avatar is bounced or knocked out; a ragdoll is pushed away, a
 * little more weakly each time.
 */
#include "game/gameplay/triggers/bouncy/BigBallTrigger.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "game/foundation/resources/CourseRsc.h"
#include "game/gameplay/Vfx.h"
#include "game/gameplay/knockout/KnockoutSource.h"
#include "game/gameplay/player/PlayerMovementBase.h"
#include "game/gameplay/player/PlayerRagdollBase.h"
#include "game/gameplay/player/PlayerShield.h"

namespace {

constexpr float ImpulseKept = 0.9f;

} // namespace

void BigBallTrigger::OnCreate() {
    Trigger::OnCreate();
    AddSound(Owner());
}

void BigBallTrigger::Bounce(const Collision& collision) {
    const SceneObject& other = collision.OtherObject();
    // Admission stands last because it counts a firing, which a touch within 0.2 seconds of the
    // last one must not do.
    if (other.Layer() != Layers::Avatar || Time::Now() <= LastCollision + MutexTime || !AdmitPlayer(other))
        return;
    LastCollision = Time::Now();
    if (collision.Contacts.empty()) {
        LogWrap::LogError("Contact points are null on " + Owner().Name, this);
        return;
    }

    const ContactPoint& contact = collision.Contacts.front();
    SpawnEffect(Vfx::PfbBigBallHit(), contact.Point, LookRotation(-contact.Normal), &Owner());
    SoundAndSquash();
    Repel(other, Normalised(contact.Point - Owner().Position()));
}

void BigBallTrigger::Repel(const SceneObject& player, Vector3 direction) {
    auto* movement = player.GetInParents<PlayerMovementBase>();
    auto* ragdoll = player.GetInParents<PlayerRagdollBase>();
    if (!movement || !ragdoll)
        return;

    if (ragdoll->IsRagdolled()) {
        // The loss is kept in the member: from 250, the first push has 225 and the second 202.5.
        Impulse *= ImpulseKept;
    } else if (std::abs(Angle(Axis::Right, direction) - 90) <= SweetAngle) {
        movement->Bounce(direction * JumpMult);
        return;
    } else {
        // The shield is consumed here but does not stop the knockout.
        if (auto* shield = player.Get<PlayerShield>(); shield && shield->ShieldActive())
            shield->Consume(false);
        AnnounceKnockout(ToString(ObstacleRsc::BigBall));
    }
    ragdoll->AddForce(direction * Impulse);
}
