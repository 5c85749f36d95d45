/*
 * Sets up Bullet's world and answers ray and sphere queries on it. Each simulated object's user
 * pointer leads to a Presence, from which the pair filter decides who may collide and the queries
 * decide whom they see. The filter applies the layer table and families, while queries only match
 * a layer mask; both pass over triggers. Hits are turned back into colliders through the user
 * pointers of the shapes.
 */
#include "engine/physics/bullet/BulletWorld.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Piece.h"

#include <bit>

namespace {

bool IsSolidIn(const btBroadphaseProxy& proxy, std::uint32_t mask) {
    const Presence& presence = Presence::Of(proxy);
    return !presence.Trigger && (presence.Layers & mask) != 0;
}

struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsSolidIn(*proxy, Mask); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        // For a compound, Bullet reports the child's index in the triangle field. It calls this
        // only for a hit nearer than the last, so Child stays in step with the closest one.
        Child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }

    std::uint32_t Mask = 0;
    int Child = 0;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsSolidIn(*proxy, Mask); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points that are still a small gap apart. The probe may come as
        // either object, so the other one is taken.
        if (point.getDistance() <= 0)
            Found.push_back(&ColliderOf(*(a->getCollisionObject() == Probe ? b : a)->getCollisionShape()));
        return 0;
    }

    const btCollisionObject* Probe = nullptr;
    std::uint32_t Mask = 0;
    std::vector<Collider*> Found;
};

} // namespace

const Presence& Presence::Of(const btBroadphaseProxy& proxy) {
    return Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

const Presence& Presence::Of(const btCollisionObject& object) {
    return *static_cast<const Presence*>(object.getUserPointer());
}

bool Presence::Meets(const Presence& other) const {
    // A null Family means no body at all, so two such objects are not taken for relatives.
    if (Family && Family == other.Family)
        return false;
    // Clearing the lowest set bit visits each layer once: 0b1010 gives layer 1, then 0b1000 gives
    // layer 3. Without layers nothing is met.
    for (std::uint32_t own = Layers; own != 0; own &= own - 1)
        for (std::uint32_t others = other.Layers; others != 0; others &= others - 1)
            if (Physics::LayersCollide(std::countr_zero(own), std::countr_zero(others)))
                return true;
    return false;
}

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Presence& first = Presence::Of(*a);
    const Presence& second = Presence::Of(*b);
    return (first.Dynamic || second.Dynamic) && !first.Trigger && !second.Trigger && first.Meets(second);
}

BulletWorld::BulletWorld() {
    Broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&Filter);
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
    // Bodies apply gravity themselves, so that drag acts on it within the same step.
    World.setGravity({0, 0, 0});
    // Bullet then refreshes the bounds of active objects alone, so code that moves a sleeping one
    // must call updateSingleAabb.
    World.setForceUpdateAllAabbs(false);
    // The order of solving must not hang on the history of the broad phase, which queries and frames take part in.
    World.getDispatchInfo().m_deterministicOverlappingPairs = true;
    // A body that was shifted into something is pushed back out at once, and gains no speed by it.
    World.getSolverInfo().m_erp2 = 0.8f;
    // Penetration counts as negative, so 0 sends every overlap through the split impulse, which
    // corrects positions without feeding the velocity.
    World.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

void BulletWorld::Step(float delta) {
    // Zero substeps makes Bullet take one step of exactly delta, with no time carried over.
    World.stepSimulation(delta, 0);
}

std::optional<RaycastHit> BulletWorld::Raycast(const Ray& ray, float length, std::uint32_t mask) {
    // Written this way round, the test also turns away NaN.
    if (!(length > 0))
        return std::nullopt;
    // A surface at the very end of the ray counts.
    const float reach = length + 1e-3f;
    NearestHit hit(ToBullet(ray.Origin), ToBullet(ray.At(reach)));
    hit.Mask = mask;
    World.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
    if (!hit.hasHit())
        return std::nullopt;
    // The fraction is of reach, not length: a hit 4 along a ray of length 10 has fraction 4 /
    // 10.001.
    return RaycastHit{&ColliderOf(*hit.m_collisionObject->getCollisionShape(), hit.Child),
                      FromBullet(hit.m_hitPointWorld), FromBullet(hit.m_hitNormalWorld),
                      hit.m_closestHitFraction * reach};
}

std::vector<Collider*> BulletWorld::OverlapSphere(Vector3 centre, float radius, std::uint32_t mask) {
    btSphereShape ball(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(ToBullet(Pose{centre}));

    Overlaps overlaps;
    overlaps.Probe = &probe;
    overlaps.Mask = mask;
    World.contactTest(&probe, overlaps);

    std::vector<Collider*>& found = overlaps.Found;
    // A collider touched at several points is listed several times. Sorting by Serial brings the
    // repeats together for unique and frees the result from Bullet's order.
    std::ranges::sort(found, {}, &Collider::Serial);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // The name is a reference into overlaps, so a plain return would copy the vector.
    return std::move(found);
}
