#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <array>

/// The skeleton that all avatars share. It faces +z with its feet at 0 and is 1.2 tall; its left is -x. At rest the
/// legs are straight, the arms hang a little away from the body, and no bone is turned.
namespace Rig {

/// The bones, as a mesh's vertices number them.
enum Bone {
    Hips,
    Chest,
    Head,
    ArmL,
    ForearmL,
    ArmR,
    ForearmR,
    ThighL,
    ShinL,
    ThighR,
    ShinR,
    FootL,
    FootR,
    Tail,  ///< Wags about y.
    WingL, ///< Wings flap about y.
    WingR,
    Key,   ///< The wind-up key, which spins about z.
    Rotor, ///< A propeller on the head, which spins about y.
    Eyes,  ///< Blinks by shrinking along y.
    BoneCount
};

struct BoneRow {
    const char* Name;
    Bone Parent;      ///< The root bone names itself.
    Vector3 Position; ///< In the avatar's space. From `Key` on, a bone moves to the middle of what it carries.
};

inline constexpr std::array<BoneRow, BoneCount> Bones{{
    {"Robo01Hub001", Hips, {0, 0.38f, 0}},
    {"Chest", Hips, {0, 0.5f, 0}},
    {"Head", Chest, {0, 0.72f, 0}},
    {"ArmL", Chest, {-0.15f, 0.645f, 0}},
    {"ForearmL", ArmL, {-0.24f, 0.55f, 0}},
    {"ArmR", Chest, {0.15f, 0.645f, 0}},
    {"ForearmR", ArmR, {0.24f, 0.55f, 0}},
    {"ThighL", Hips, {-0.095f, 0.35f, 0}},
    {"ShinL", ThighL, {-0.095f, 0.215f, 0}},
    {"ThighR", Hips, {0.095f, 0.35f, 0}},
    {"ShinR", ThighR, {0.095f, 0.215f, 0}},
    {"FootL", ShinL, {-0.095f, 0.08f, 0}},
    {"FootR", ShinR, {0.095f, 0.08f, 0}},
    {"Tail", Hips, {0, 0.38f, -0.13f}},
    {"WingL", Chest, {-0.05f, 0.62f, -0.14f}},
    {"WingR", Chest, {0.05f, 0.62f, -0.14f}},
    {"Key", Chest, {0, 0.56f, -0.2f}},
    {"Rotor", Head, {0, 1.3f, 0}},
    {"Eyes", Head, {0, 0.96f, 0.24f}},
}};

inline constexpr Vector3 HeadCentre{0, 0.95f, 0};
inline constexpr Vector3 RightHand{0.305f, 0.43f, 0.01f};

/// Where each bone rests in a model, in the avatar's space.
using RestPose = std::array<Vector3, BoneCount>;
RestPose RestPoseOf(const MeshData& model);

/// Makes an avatar of an empty object: the bones with their ragdoll, the skin, and an animator without a controller.
void Build(SceneObject& avatar, const MeshPtr& model, const RestPose& pose);

} // namespace Rig
