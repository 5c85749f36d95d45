/*
 * Keeps the layer rules as a table of masks and passes queries on to the physics world, which
 * brings itself up to date before it answers where needed.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BulletWorld.h"

namespace {

/// For each layer, the mask of those it passes through.
std::array<std::uint32_t, 32> Ignored{};

} // namespace

void Physics::SetLayersCollide(int a, int b, bool collide) {
    // Both entries are written, so the order of the layers never matters: parting 2 and 5 sets bit
    // 5 in entry 2 and bit 2 in entry 5.
    for (const auto& [layer, other] : {std::pair{a, b}, std::pair{b, a}}) {
        std::uint32_t& mask = Ignored.at(layer);
        mask = collide ? mask & ~(1u << other) : mask | 1u << other;
    }
}

bool Physics::LayersCollide(int a, int b) {
    return (Ignored.at(a) >> b & 1) == 0;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float length, std::uint32_t mask) {
    return PhysicsWorld::ForQuery().Raycast(ray, length, mask);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 centre, float radius, std::uint32_t mask) {
    return PhysicsWorld::ForQuery().OverlapSphere(centre, radius, mask);
}

bool Physics::CheckSphere(Vector3 centre, float radius, std::uint32_t mask) {
    return !OverlapSphere(centre, radius, mask).empty();
}

std::uint64_t Physics::StateHash() {
    return PhysicsWorld::Hash();
}
