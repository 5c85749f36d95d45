#include "content/avatars/Rig.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/Frustum.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/gameplay/Layers.h"

namespace Rig {

namespace {

/// A bone's body in the ragdoll.
struct Limb {
    Bone Carrier;
    float Mass;
    Vector3 Centre; ///< Of its upright capsule, from the bone.
    float Radius;
    float Height;
    Vector3 MinAngles{};
    Vector3 MaxAngles{};
};

/// The head is heavy, so that a blow to the hips sends the toy head over heels.
constexpr Limb Limbs[] = {
    {Hips, 8, {0, 0.04f, 0}, 0.15f, 0.31f},
    {Chest, 7, {0, 0.08f, 0}, 0.16f, 0.33f, {-20, -25, -15}, {18, 25, 15}},
    {Head, 15, HeadCentre - Bones[Head].Position, 0.26f, 0.53f, {-30, -45, -25}, {25, 45, 25}},
    {ArmL, 2.5f, {-0.05f, -0.05f, 0}, 0.06f, 0.16f, {-110, -40, -85}, {55, 40, 15}},
    {ForearmL, 2.5f, {-0.055f, -0.1f, 0}, 0.075f, 0.2f, {-95, -15, -15}, {5, 15, 15}},
    {ArmR, 2.5f, {0.05f, -0.05f, 0}, 0.06f, 0.16f, {-110, -40, -15}, {55, 40, 85}},
    {ForearmR, 2.5f, {0.055f, -0.1f, 0}, 0.075f, 0.2f, {-95, -15, -15}, {5, 15, 15}},
    {ThighL, 2.5f, {0, -0.06f, 0}, 0.065f, 0.18f, {-50, -25, -45}, {35, 25, 10}},
    {ShinL, 2.5f, {0, -0.115f, 0.03f}, 0.09f, 0.2f, {0, -8, -5}, {100, 8, 5}},
    {ThighR, 2.5f, {0, -0.06f, 0}, 0.065f, 0.18f, {-50, -25, -10}, {35, 25, 45}},
    {ShinR, 2.5f, {0, -0.115f, 0.03f}, 0.09f, 0.2f, {0, -8, -5}, {100, 8, 5}},
};

void AddBody(SceneObject& bone, const Limb& limb) {
    auto& body = bone.Add<RigidBody>();
    body.MakeRagdollBone(limb.Mass);
    body.AngularDrag = 0.7f;
    auto& capsule = bone.Add<CapsuleCollider>();
    capsule.SetEnabled(false);
    capsule.Centre = limb.Centre;
    capsule.Radius = limb.Radius;
    capsule.Height = limb.Height;
    // Hard plastic: it skids and bounces, where rubber would stop at once and sit down.
    capsule.Friction = 0.4f;
    capsule.Bounciness = 0.55f;
    if (limb.Carrier == Hips)
        return;
    auto& joint = bone.Add<Joint>();
    joint.Connect(*bone.Parent()->Get<RigidBody>());
    joint.MinAngles = limb.MinAngles;
    joint.MaxAngles = limb.MaxAngles;
}

} // namespace

RestPose RestPoseOf(const MeshData& model) {
    std::array<std::optional<Bounds>, BoneCount> carried;
    for (const Vertex& vertex : model.Vertices) {
        const Bounds point{vertex.Position, vertex.Position};
        if (const int bone = vertex.Bones[0]; bone >= Key)
            carried[bone] = Union(carried[bone].value_or(point), point);
    }
    RestPose pose{};
    for (int bone = 0; bone < BoneCount; ++bone)
        pose[bone] = carried[bone] ? carried[bone]->Centre() : Bones[bone].Position;
    return pose;
}

void Build(SceneObject& avatar, const MeshPtr& model, const RestPose& pose) {
    avatar.SetLayer(Layers::Avatar);
    std::vector<Ref<SceneObject>> bones{&avatar.AddChild(Bones[Hips].Name, pose[Hips])};
    for (int bone = Chest; bone < BoneCount; ++bone) {
        const Bone parent = Bones[bone].Parent;
        bones.emplace_back(&bones[parent]->AddChild(Bones[bone].Name, pose[bone] - pose[parent]));
    }
    bones[Hips]->Tag = Tags::RagdollRoot;
    // The dizzy effect expects this bone's -x to point out of the top of the head.
    bones[Head]->AddChild("Robo01Head", HeadCentre - pose[Head], Euler(0, 0, -90));
    for (const Limb& limb : Limbs)
        AddBody(*bones[limb.Carrier], limb);

    avatar.AddChild("Skin").Add<SkinnedMeshRenderer>(model).Bind(std::move(bones));
    avatar.Add<Animator>();
}

} // namespace Rig
