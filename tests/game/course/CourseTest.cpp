/*
 * Builds the world the course tests run in: stub effects and pickups, a floor, and avatars put
 * together from bare components. Resources keeps a factory for each stub path, while Place and
 * Avatar put objects straight into the scene. The remaining helpers drive an avatar through its
 * animator's running flag and find objects by tag and name.
 */
#include "game/course/CourseTest.h"

#include "content/Curves.h"
#include "engine/particles/ParticleSystem.h"
#include "game/gameplay/course/spawning/Pickup.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerMovement.h"
#include "game/gameplay/player/PlayerRagdoll.h"
#include "game/gameplay/player/PlayerShield.h"

// Derived fixtures call this first and add their own templates afterwards. The stubs are
// registered between StartEngine and StartUp, so whatever the start loads finds them in place.
void CourseTest::SetUp() {
    StartEngine();
    for (const std::string name : {"BigBallHit", "Confetti", "Dizzy", "FireCalm", "Fireworks", "FireworkSingle",
                                   "FireworkTrail", "KnockoutHit", "ObstacleBurst", "Shield", "Teleport"})
        Define("VFX/" + name, [](SceneObject& root) { root.Add<ParticleSystem>().Bursts = {{0, 5, 10}}; });
    for (const PickupRsc rsc : {PickupRsc::Coin, PickupRsc::MegaCoin, PickupRsc::Shield}) {
        Define(rsc, [rsc](SceneObject& root) {
            root.Add<SphereCollider>().IsTrigger = true;
            auto& pickup = root.Add<Pickup>();
            pickup.RscMesh = rsc;
            pickup.CollectCurve = Curves::Linear();
            pickup.CollectTime = 0.5f;
        });
    }
    StartUp();
    Settings::Mode = GameMode::Endless;
    // The box is 1 high and centred at y -0.5, which puts the floor's surface at y 0. Its width of
    // 20 reaches from z -10 to 10.
    Place({80, -0.5f, 0}, [](SceneObject& root) {
        root.SetLayer(Layers::Ground);
        root.Add<BoxCollider>().Size = {200, 1, 20};
    });
}

void CourseTest::Define(const std::string& path, Template::Builder builder) {
    // The name starts after the last slash, so VFX/Shield becomes Shield. Without a slash, rfind
    // returns npos and adding 1 wraps to 0, which keeps the whole path. The lambda copies the path
    // and the builder because it can run after this call has returned.
    Resources::Register(path, [=] { return Template::Make(path.substr(path.rfind('/') + 1), builder); });
}

SceneObject& CourseTest::Place(Vector3 position, Template::Builder builder) {
    // Objects placed this way are called Test, the name that tests expect in logged errors.
    return Template("Test", std::move(builder)).Instantiate(position, NoRotation);
}

BoxCollider& CourseTest::AddVolume(SceneObject& object, Vector3 size) {
    auto& box = object.Add<BoxCollider>();
    box.IsTrigger = true;
    box.Size = size;
    return box;
}

SceneObject& CourseTest::Avatar(Vector3 position, const char* tag) {
    const auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", AnimationClip::Loop(1));
    for (const char* name : {"Running", "Grounded", "IdleType", "RunType"})
        controller->AddParameter(name);

    SceneObject& avatar = SceneObject::Create(tag);
    avatar.Tag = tag;
    avatar.SetLayer(Layers::Avatar);
    SceneObject& hips = avatar.AddChild(std::string(PlayerRagdollBase::BoneRoot), {0, 0.6f, 0});
    hips.AddChild(std::string(PlayerRagdollBase::BoneHead));
    hips.Add<RigidBody>().MakeRagdollBone(50);
    hips.Add<SphereCollider>().Radius = 0.15f;
    avatar.Add<Animator>(controller);
    avatar.Add<RigidBody>();
    avatar.Add<CapsuleCollider>();
    Player::InitPhysics(avatar);
    avatar.SetPosition(position);
    // The tag decides the components: the player gets a shield and its own movement and ragdoll,
    // any other tag the base classes. IsRagdolled looks up PlayerRagdollBase, so it works for both
    // kinds.
    if (avatar.Tag == Tags::Player) {
        avatar.Add<PlayerShield>();
        avatar.Add<PlayerMovement>();
        avatar.Add<PlayerRagdoll>();
    } else {
        avatar.Add<PlayerMovementBase>();
        avatar.Add<PlayerRagdollBase>();
    }
    return avatar;
}

void CourseTest::SetRunning(SceneObject& avatar, bool running) {
    avatar.Get<Animator>()->SetBool(PlayerMovementBase::HashRunning, running);
}

bool CourseTest::IsRagdolled(const SceneObject& avatar) {
    return avatar.Get<PlayerRagdollBase>()->IsRagdolled();
}

void CourseTest::RunTo(SceneObject& avatar, float x) {
    SetRunning(avatar, true);
    // A timeout is recorded with the x reached, but the test goes on. The avatar runs until x is
    // exceeded, so it stops slightly beyond the mark.
    EXPECT_TRUE(RunUntil([&] { return avatar.Position().x > x; }, 60)) << avatar.Position().x;
    SetRunning(avatar, false);
}

std::vector<SceneObject*> CourseTest::Named(std::string_view name) {
    // Objects with other tags, avatars among them, are not found by this search. Untagged matches
    // come before those tagged as obstacles, so age orders the result only within each group.
    std::vector<SceneObject*> found = Scene::FindAllWithTag(SceneObject::Untagged);
    std::ranges::copy(Scene::FindAllWithTag(Tags::Obstacle), std::back_inserter(found));
    std::erase_if(found, [&](const SceneObject* object) { return object->Name != name; });
    return found;
}
