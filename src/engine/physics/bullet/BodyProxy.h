#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/bullet/Piece.h"

/// An enabled rigid body in the simulation. A kinematic one without colliders stays out of the world.
class BodyProxy {
public:
    BodyProxy(BulletWorld& world, RigidBody& source);
    BodyProxy(const BodyProxy&) = delete;
    ~BodyProxy() { Leave(); }

    void FindFamily();
    /// Each of its solid colliders offers itself before every `Sync`.
    void Offer(const Piece& piece) { Offered.push_back(piece); }
    void Sync();
    void BeginStep(float delta);
    void EndStep();

    bool IsInWorld() const { return Built.has_value(); }
    bool IsSolid() const { return IsInWorld() && Traits.Layers != 0; }
    btRigidBody& Simulated() { return Body; }

    RigidBody& Source;

private:
    /// The settings whose change calls for entering the world anew.
    struct Build {
        Presence Traits;
        float Mass;
        float InertiaScale;
        bool FreezeRotation;
        glm::bvec3 FreezePosition;
        bool ContinuousCollision;

        bool operator==(const Build&) const = default;
    };

    Build Wanted() const;
    void Enter(const Build& build);
    void MakeShape();
    void Place();
    void Leave();

    BulletWorld& World;
    const RigidBody* Family = nullptr;
    std::vector<Piece> Offered;
    std::vector<Piece> Pieces;
    std::optional<Build> Built;
    Presence Traits;
    std::vector<std::unique_ptr<btCollisionShape>> Shapes; ///< The last is the whole body's.
    btRigidBody Body{0, nullptr, nullptr};
    Pose MassCentre;       ///< Bullet's frame of the body, relative to the object.
    Pose Placed;           ///< The object's pose that `Body` stands for.
    btVector3 StartOrigin; ///< Of `Body`, as the step began.
};
