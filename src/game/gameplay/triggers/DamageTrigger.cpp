/*
 * A solid contact and a volume entry both end in Knockout, which deals with rivals, the shield and
 * the ragdoll before it announces anything. A shield that is up either has the object destroyed
 * through Deactivate or, if the object is indestructible, is consumed while the knockout goes
 * ahead. A contact also brings the points that the hit effect and the throw need; a volume entry
 * passes null and ends with the announcement.
 */
#include "game/gameplay/triggers/DamageTrigger.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Volumes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "engine/render/DebugRay.h"
#include "game/gameplay/Vfx.h"
#include "game/gameplay/course/spawning/SpawnPoint.h"
#include "game/gameplay/knockout/KnockoutSource.h"
#include "game/gameplay/obstacles/Obstacle.h"
#include "game/gameplay/player/PlayerRagdollBase.h"
#include "game/gameplay/player/PlayerShield.h"
#include "game/modes/versus/Versus.h"

namespace {

constexpr float DebugRayTime = 3;

// Scales the counts up but never down: a count of 10 becomes 25 at volume 2.5 and stays 10 at
// volume 0.5.
void ScaleBursts(ParticleSystem& particles, float volume) {
    for (ParticleSystem::Burst& burst : particles.Bursts)
        for (int* count : {&burst.MinCount, &burst.MaxCount})
            *count = std::max(*count, int(float(*count) * volume));
}

void SpawnBurstVfx(const Collider& collider) {
    const SceneObject& object = collider.Owner();
    const SceneObject* effect =
        SpawnEffect(Vfx::PfbObstacleBurst(), object.ToWorld(collider.Centre), object.Rotation());
    auto* particles = effect ? effect->Get<ParticleSystem>() : nullptr;
    if (!particles)
        return;

    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        particles->Shape = EmissionShape::Box(box->Size);
        ScaleBursts(*particles, Util::Vol(*box));
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        particles->Shape = EmissionShape::Sphere(sphere->Radius);
        ScaleBursts(*particles, Util::Vol(*sphere));
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        Vector3 size{capsule->Radius};
        size[int(capsule->Direction)] = capsule->Height;
        particles->Shape = EmissionShape::Box(size);
        ScaleBursts(*particles, Util::Vol(size));
    }
    // Started last, when shape and counts are in place. A collider of another kind plays with the
    // settings of the template.
    particles->Play();
}

} // namespace

void DamageTrigger::OnCreate() {
    Trigger::OnCreate();
    // The opponent may never need the same spare, and counting it would shift every later id.
    if (Versus::Active() && !SpawnPoint::IsPlacing())
        NetId = Versus::AssignNetId(*this);
}

void DamageTrigger::OnContact(const Collision& collision) {
    Knockout(collision.OtherObject(), &collision);
}

void DamageTrigger::Knockout(SceneObject& obj, const Collision* collision) {
    auto* ragdoll = obj.Get<PlayerRagdollBase>();
    // A rival goes limp by its ragdoll alone: no firing is counted, no shield is looked at and
    // nothing is announced.
    if (ragdoll && obj.Tag == Tags::PlrBot) {
        ragdoll->Enable(true);
        return;
    }
    // AdmitPlayer comes first and counts, so touching the object while already limp still uses up
    // a firing.
    if (!AdmitPlayer(obj) || !ragdoll || ragdoll->IsRagdolled())
        return;

    if (auto* shield = obj.Get<PlayerShield>(); shield && shield->ShieldActive()) {
        if (!Indestructible) {
            Deactivate(*shield);
            return;
        }
        shield->Consume(false);
    }
    AnnounceKnockout(GetSource());

    if (!collision || collision->Contacts.empty())
        return;
    const ContactPoint& contact = collision->Contacts.front();
    SpawnEffect(Vfx::PfbKnockoutHit(), contact.Point, LookRotation(-contact.Normal));
    if (Impulse > 0)
        Throw(*ragdoll, *collision);
}

void DamageTrigger::Throw(PlayerRagdollBase& ragdoll, const Collision& collision) const {
    // The normal is turned round: {-1, 0, 0} with an Impulse of 300 gives a force of {300, 0, 0}.
    // The caller has made sure that there is a first contact.
    ragdoll.AddForce(-collision.Contacts.front().Normal * Impulse);
    if (!LogWrap::CategoryEnabled(LogCat::Game))
        return;

    LogWrap log(LogCat::Game);
    log.AppendFormat("Impulse applied from {0} to {1}", Owner(), ragdoll.Owner());
    for (const ContactPoint& contact : collision.Contacts) {
        log.AppendFormat("\n {0} hit {1} at point {2} with normal {3}", collision.Own->Owner(),
                         collision.Other->Owner(), contact.Point, contact.Normal);
        DebugRay::Draw(contact.Point, contact.Normal, Hex(0xFF0000), DebugRayTime);
    }
    log.Output();
}

// An object without an Obstacle component is reported as Background.
std::string DamageTrigger::GetSource() const {
    const auto* obstacle = Owner().Get<Obstacle>();
    return KnockoutSource(obstacle ? ToString(obstacle->RscMesh) : ToString(ChunkRsc::Background));
}

void DamageTrigger::Deactivate(PlayerShield& plrShield) {
    // The shield goes first, then the opponent's copy by its NetId, and the local object last,
    // since the final call destroys it.
    plrShield.Consume(true);
    if (Versus::Active())
        Versus::DestroyRemoteObstacle(NetId);
    Deactivate();
}

void DamageTrigger::Deactivate() {
    // An object that is already inactive skips the particles, so a second call makes no second
    // burst.
    if (Owner().IsActiveInScene())
        for (const Collider* collider : Owner().GetAllInChildren<Collider>())
            SpawnBurstVfx(*collider);
    // At once, or another of its colliders could strike the now bare avatar before the frame ends.
    Owner().SetActive(false);
    Owner().Destroy();
}
