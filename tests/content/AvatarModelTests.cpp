/*
 * Holds the avatar content to what the game expects of it. Make loads a model by its enum value
 * and puts a copy in the scene; the tests then measure its mesh, look up its bones or let its
 * physics run. Mesh limits and info pictures are checked for each enum value, the rig and the fall
 * on one chosen avatar each.
 */
#include "content/avatars/Rig.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Layers.h"
#include "game/rewards/avatars/AvatarDef.h"
#include "support/EngineTest.h"

#include <set>

namespace {

class AvatarModelTest : public EngineTest {
protected:
    static SceneObject& Make(AvatarRsc avatar) {
        const TemplatePtr model = Resources::Load<Template>(ResourceNames::GetModel(avatar));
        // A missing model ends the test with an exception that names the avatar, before the null
        // template is used.
        if (!model)
            throw std::runtime_error("no model for " + ToString(avatar));
        return model->Instantiate();
    }
};

} // namespace

TEST_F(AvatarModelTest, EveryAvatarHasItsOwnModelWithinTheBudget) {
    // A pair of index and vertex counts stands for a model, so two avatars with equal counts fail
    // even if their shapes differ.
    std::set<std::pair<std::size_t, std::size_t>> seen;
    for (const AvatarRsc avatar : EnumValues<AvatarRsc>()) {
        SCOPED_TRACE(ToString(avatar));
        const Mesh& mesh = *Make(avatar).GetInChildren<SkinnedMeshRenderer>()->Model;
        const MeshData& data = mesh.Data();
        EXPECT_LE(data.Indices.size() / 3, 3500u);
        EXPECT_TRUE(seen.emplace(data.Indices.size(), data.Vertices.size()).second);

        // Neighbours on the title screen stand 1.1 apart.
        const Bounds box = mesh.LocalBounds();
        // The longer reach to either side counts, not the width: a model from -0.6 to 0.3 is only
        // 0.9 wide but fails, as 0.6 is over half of 1.1.
        EXPECT_LE(std::max(-box.Min.x, box.Max.x), 0.55f);
        EXPECT_NEAR(box.Min.y, 0, 0.01f);
        EXPECT_NEAR(box.Max.y, 1.4f, 0.25f);

        std::set<int> bones;
        for (const Vertex& vertex : data.Vertices) {
            ASSERT_NEAR(glm::length(vertex.Normal), 1, 0.01f);
            // Only the first bone of a vertex is collected, so a bone that is merely a later
            // influence does not count.
            bones.insert(vertex.Bones[0]);
        }
        EXPECT_THAT(bones,
                    testing::IsSupersetOf({Rig::ForearmL, Rig::ForearmR, Rig::FootL, Rig::FootR, Rig::Key, Rig::Eyes}));
    }
}

TEST_F(AvatarModelTest, TheRigIsWhatThePlayerLooksFor) {
    const SceneObject& avatar = Make(AvatarRsc::A004_Panda);
    EXPECT_EQ(avatar.Layer(), Layers::Avatar);
    EXPECT_TRUE(avatar.Get<Animator>());
    const SceneObject* hips = avatar.Child("Robo01Hub001");
    ASSERT_TRUE(hips);
    EXPECT_EQ(hips->Tag, Tags::RagdollRoot);
    EXPECT_EQ(hips->GetAllInChildren<RigidBody>().size(), 11u);
    // This pins the head bone's axes as well as its place, since the offset is given in the head's
    // own space.
    const Vector3 dizzyEffect = hips->Descendant("Robo01Head")->ToWorld({-0.4f, 0, 0});
    EXPECT_LT(glm::distance(dizzyEffect, Vector3(0, 1.35f, 0)), 0.01f);
}

TEST_F(AvatarModelTest, AKnockedRagdollFallsOverAndRestsWithItsHeadOnTheGround) {
    auto& ground = SceneObject::Create("Ground").Add<BoxCollider>();
    ground.Size = {40, 1, 40};
    // A box 1 thick centred at -0.5 has its top at height 0.
    ground.Centre = {0, -0.5f, 0};
    const SceneObject& avatar = Make(AvatarRsc::A000_ZonkBoy);
    for (RigidBody* bone : avatar.GetAllInChildren<RigidBody>()) {
        bone->Drag = 1.5f;
        bone->SetKinematic(false);
        bone->Owner().Get<Collider>()->SetEnabled(true);
    }
    RigidBody& hips = *avatar.GetInChildren<RigidBody>();
    hips.AddImpulse({60, 100, -200});
    RunSeconds(4);

    EXPECT_LT(glm::length(hips.Velocity()), 0.2f);
    EXPECT_NEAR(avatar.Descendant("Robo01Head")->Position().y, 0.26f, 0.05f);
    // The distance to the parent shows that the neck has not been pulled apart by the fall.
    EXPECT_NEAR(glm::length(avatar.Descendant("Head")->LocalPosition()), 0.22f, 0.02f);
}

TEST_F(AvatarModelTest, EveryInfoTextHasAPicture) {
    for (const AvatarRsc avatar : EnumValues<AvatarRsc>()) {
        const auto def = Resources::Load<AvatarDef>(ResourceNames::GetDef(avatar));
        // The comparison works both ways: a picture without a text fails just like a text without
        // a picture.
        EXPECT_EQ(Resources::Load<Sprite>("AvatarInfo/" + def->Name) != nullptr, !def->Info.empty()) << def->Name;
    }
}
