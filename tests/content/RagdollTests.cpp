/*
 * Throws a fresh ragdoll in five directions on each of two floors, and checks that it holds
 * together and comes to rest.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerRagdollBase.h"
#include "game/rewards/avatars/Avatars.h"
#include "support/GameTest.h"

using RagdollTest = GameTest;

TEST_F(RagdollTest, AThrownAvatarStaysInOnePieceAndComesToRest) {
    // At 2000 from the origin neighbouring floats are about 0.0001 apart, so the joints have to
    // hold with coarser positions too.
    for (const float x : {0.f, 2000.f}) {
        auto& floor = Spawn<BoxCollider>();
        floor.Centre = {x, -0.5f, 0};
        floor.Size = {40, 1, 40};
        for (const Vector3 impulse :
             {Vector3{-250, 0, 0}, {0, 250, 0}, {0, -250, 250}, {-250, 500, 0}, {-450, 0, 450}}) {
            SceneObject& avatar = Avatars::GetRscModel(0)->Instantiate();
            avatar.Add<RigidBody>();
            avatar.Add<CapsuleCollider>();
            Player::InitPhysics(avatar);
            avatar.SetPosition({x, 0.01f, 0});
            auto& ragdoll = avatar.Add<PlayerRagdollBase>();
            RigidBody& hips = *ragdoll.GetRagdollRoot()->Get<RigidBody>();
            const std::vector<RigidBody*> bones = hips.Owner().GetAllInChildren<RigidBody>();

            ragdoll.Activate();
            ragdoll.AddForce(impulse);
            const auto isBroken = [&](RigidBody* bone) {
                // Broken means over 1 away from the hips, or more than 0.2 below the floor's top
                // at height 0.
                return glm::distance(bone->Position(), hips.Position()) > 1 || bone->Position().y < -0.2f;
            };
            // Passing takes the full 3.5 seconds, which is also the time the hips have to slow
            // down.
            EXPECT_FALSE(RunUntil([&] { return std::ranges::any_of(bones, isBroken); }, 3.5));
            EXPECT_LT(glm::length(hips.Velocity()), 0.25f) << x << ' ' << impulse.x << ' ' << impulse.y;
            avatar.Destroy();
        }
    }
}
