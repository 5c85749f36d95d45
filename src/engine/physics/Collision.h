#pragma once

#include "engine/physics/Collider.h"

#include <vector>

/// One place where two colliders touch.
struct ContactPoint {
    Vector3 Point{};
    Vector3 Normal{}; ///< Points from the other collider into the receiver's.
};

/// The beginning of a touch between two solid colliders, as one of the two sees it.
struct Collision {
    Collider* Own = nullptr;
    Collider* Other = nullptr;
    std::vector<ContactPoint> Contacts; ///< The deepest first.
    Vector3 Impulse{};                  ///< What the receiver got in this step; zero when nothing had to be stopped.

    /// The object of the other collider's body, or of that collider if it has none.
    SceneObject& OtherObject() const { return Other->Actor(); }
};
