#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

class Collider;

/// Where a ray met a collider.
struct RaycastHit {
    Collider* Target = nullptr;
    Vector3 Point{};
    Vector3 Normal{};
    float Distance = 0;
};

/// The simulation as a whole. Its queries see solid colliders only; a mask has bit n set for layer n.
class Physics {
public:
    static constexpr Vector3 Gravity{0, -9.81f, 0};
    static constexpr std::uint32_t AllLayers = ~0u;

    /// Whether colliders on two layers touch and notice each other. At first all do. Meant for start-up.
    static void SetLayersCollide(int a, int b, bool collide);
    static bool LayersCollide(int a, int b);

    /// The nearest hit within `length`.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float length, std::uint32_t mask = AllLayers);
    /// The colliders that reach into a ball, oldest first.
    static std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, std::uint32_t mask = AllLayers);
    static bool CheckSphere(Vector3 centre, float radius, std::uint32_t mask = AllLayers);

    /// A digest of the pose and velocity of every moving body. Two runs that went alike give the same.
    static std::uint64_t StateHash();
};
