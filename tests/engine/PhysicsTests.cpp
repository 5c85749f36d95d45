/*
 * Builds small scenes of boxes, capsules and jointed bones, runs them for simulated seconds and
 * compares the outcome with figures worked out from the set-up. Helpers make the common bodies,
 * and a Probe component acts within each physics step and records contacts and trigger crossings.
 * Movement is commanded from the step, not from the frame, so that results can be compared across
 * frame rates.
 */
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

/// Does something every physics step, and notes what its object touches.
class Probe : public Component {
public:
    // Called once per physics step, however many steps a frame holds; left empty, it does nothing.
    std::function<void()> EachStep;
    std::vector<Collision> Contacts;
    std::vector<std::string> Crossings;

protected:
    void OnPhysicsStep() override {
        if (EachStep)
            EachStep();
    }
    void OnContact(const Collision& collision) override { Contacts.push_back(collision); }
    void OnTriggerEnter(Collider& other) override { Crossings.push_back("enter " + other.Owner().Name); }
    void OnTriggerExit(Collider& other) override { Crossings.push_back("exit " + other.Owner().Name); }
};

SceneObject& At(std::string name, Vector3 position) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetPosition(position);
    return object;
}

BoxCollider& Box(std::string name, Vector3 centre, Vector3 size) {
    auto& box = At(std::move(name), centre).Add<BoxCollider>();
    box.Size = size;
    return box;
}

// The box is 1 thick and centred at y = -0.5, so its top lies at y = 0, the height that the tests
// measure from.
BoxCollider& Ground(float x = 0, float length = 40) {
    return Box("Ground", {x, -0.5f, 0}, {length, 1, 8});
}

RigidBody& Kinematic(SceneObject& object) {
    auto& body = object.Add<RigidBody>();
    body.SetKinematic(true);
    return body;
}

/// Set up in the avatar's order: body, capsule, settings, place.
RigidBody& Runner(float x, float speed = 0) {
    SceneObject& object = SceneObject::Create("Runner");
    auto& body = object.Add<RigidBody>();
    auto& capsule = object.Add<CapsuleCollider>();
    body.Mass = 50;
    body.Drag = 1;
    body.FreezeRotation = true;
    // Half the height above the origin, so the capsule spans y = 0 to 1.2 and the body's position
    // is that of its feet.
    capsule.Centre = {0, 0.6f, 0};
    capsule.Radius = 0.2f;
    capsule.Height = 1.2f;
    object.SetPose({x, 0.01f, 0}, Euler(0, 90, 0));
    // The step is speed times Delta, added to wherever the body now is, so jumps, falls and walls
    // still act on it. A speed of 0 gives no command at all, leaving a standing body untouched.
    object.Add<Probe>().EachStep = [&body, speed] {
        if (speed != 0)
            body.MovePosition(body.Position() + Axis::Right * (speed * Time::Delta()));
    };
    return body;
}

RigidBody& Bone(SceneObject& parent, Vector3 position, Vector3 tip) {
    SceneObject& object = parent.AddChild("Bone", position);
    auto& body = object.Add<RigidBody>();
    // An eleventh of 50, so that a full rig weighs as much as a Runner.
    body.MakeRagdollBone(50.f / 11);
    body.Drag = 1.5f;
    auto& capsule = object.Add<CapsuleCollider>();
    // Off until SetRagdoll turns it on, so an animated rig does not collide.
    capsule.SetEnabled(false);
    capsule.Centre = tip / 2.f;
    capsule.Radius = 0.07f;
    capsule.Height = glm::length(tip);
    // The capsule must lie along the bone: arms point along x, everything else along y.
    capsule.Direction = tip.x != 0 ? CapsuleAxis::X : CapsuleAxis::Y;
    // A bone is joined to its parent only if that has a body. The hips hang from a plain avatar
    // object and so get no joint, which leaves them free to fall.
    if (auto* above = parent.Get<RigidBody>())
        object.Add<Joint>().Connect(*above);
    return body;
}

/// Eleven bones below `root`; returns the hips.
RigidBody& Rig(SceneObject& root) {
    RigidBody& hips = Bone(root, {0, 0.55f, 0}, {0, 0.2f, 0});
    SceneObject& chest = Bone(hips.Owner(), {0, 0.2f, 0}, {0, 0.2f, 0}).Owner();
    Bone(chest, {0, 0.2f, 0}, {0, 0.25f, 0});
    for (const float side : {-1.f, 1.f}) {
        const Vector3 arm{side * 0.22f, 0, 0};
        const Vector3 leg{0, -0.26f, 0};
        // The inner call makes the upper limb and the outer one hangs the lower limb at its tip.
        // Both sides add eight bones to the hips, chest and the one above the chest, which makes
        // eleven.
        Bone(Bone(chest, {side * 0.1f, 0.15f, 0}, arm).Owner(), arm, arm);
        Bone(Bone(hips.Owner(), {side * 0.08f, 0, 0}, leg).Owner(), leg, leg);
    }
    return hips;
}

// Switches body and collider together: limp bones are moved by physics and collide, the others
// follow their objects and touch nothing.
void SetRagdoll(RigidBody& hips, bool limp) {
    for (RigidBody* bone : hips.Owner().GetAllInChildren<RigidBody>()) {
        bone->SetKinematic(!limp);
        bone->Owner().Get<Collider>()->SetEnabled(limp);
    }
}

class PhysicsTest : public EngineTest {};

} // namespace

TEST_F(PhysicsTest, JumpsMatchTheTable) {
    struct Row {
        float Force, Apex, AirTime, Distance;
    };
    // One physics step per frame, so the loop below sees every step and misses neither the apex
    // nor the landing by more than one.
    FrameTime = Time::DefaultFixedStep;
    Ground();
    for (const Row& row : {Row{1, 0.9f, 0.86f, 2.58f}, {1.5f, 1.85f, 1.24f, 3.72f}, {2, 3, 1.6f, 4.8f}}) {
        for (const float speed : {3.f, 1.5f}) {
            RigidBody& body = Runner(-10, speed);
            RunSeconds(0.5);
            const float startX = body.Position().x;
            const double start = Time::Now();
            // On a mass of 50, an impulse of 250 gives a take-off speed of 5.
            body.AddImpulse({0, 250 * row.Force, 0});
            float apex = 0;
            // The body stands at about y = 0 before the jump, so the height may be tested only
            // after a first frame.
            do {
                RunFrames();
                apex = std::max(apex, body.Position().y);
            } while (body.Position().y > 0.005f);

            EXPECT_NEAR(apex, row.Apex, row.Apex * 0.03f);
            EXPECT_NEAR(Time::Now() - start, row.AirTime, row.AirTime * 0.03f);
            // Distances in the table are for speed 3. At 1.5 the body gets half as far in the same
            // time, so 1.29 * 3 / 1.5 = 2.58 is compared.
            EXPECT_NEAR((body.Position().x - startX) * 3 / speed, row.Distance, row.Distance * 0.03f);
            body.Owner().Destroy();
        }
    }
}

TEST_F(PhysicsTest, AStandingBodyKeepsItsExactX) {
    for (const float x : {0.f, 2000.f}) {
        // Set off by 3.3 so that the body does not stand at the middle of the box. At x = 2000
        // neighbouring floats are about 0.0001 apart, and the check below fails on a change of
        // even one.
        Ground(x + 3.3f);
        const SceneObject& runner = Runner(x).Owner();
        RunSeconds(1);
        const float settled = runner.Position().x;
        EXPECT_NEAR(settled, x, 0.01f);
        EXPECT_FALSE(RunUntil([&] { return runner.Position().x != settled; }, 20)) << x;
    }
}

TEST_F(PhysicsTest, RunningIsSmoothOverSeamsAtAnyFrameRate) {
    for (int tile = 0; tile < 10; ++tile)
        Ground(float(tile) * 2, 2);
    const SceneObject& runner = Runner(0, 3).Owner();
    FrameTime = 1.f / 144;
    RunSeconds(0.5);
    // The tiles reach from -1 to 19. After 0.5 + 700 / 144, about 5.4 seconds, the runner is near
    // x = 16, still on them. Every single frame must advance it by 3 / 144, about 0.021, not just
    // the average.
    for (int frame = 0; frame < 700; ++frame) {
        const float before = runner.Position().x;
        RunFrames();
        ASSERT_NEAR(runner.Position().x - before, 3 * FrameTime, 0.002f);
        ASSERT_NEAR(runner.Position().y, 0, 0.01f);
    }
}

TEST_F(PhysicsTest, AMovingPlatformCarriesItsRider) {
    RigidBody& platform = Kinematic(Ground(0, 2).Owner());
    platform.Owner().Add<Probe>().EachStep = [&] {
        // Swing runs from 0 to 2 and starts at 0, where the target equals the ground's own place,
        // so the platform sets off without a jerk.
        const float swing = 1 - std::cos(float(Time::Now()) * 1.5f);
        platform.MovePosition({2 * swing, 0.3f * swing - 0.5f, swing});
    };
    const SceneObject& rider = Runner(0).Owner();
    const auto slip = [&] { return glm::distance(rider.Position(), platform.Owner().ToWorld({0, 0.5f, 0})); };
    EXPECT_FALSE(RunUntil([&] { return slip() > 0.1f; }, 10)) << slip();
    // Shows that the rider was really carried: after 10 seconds swing is 1 - cos(15) = 1.76, which
    // puts the platform at x = 3.52.
    EXPECT_GT(rider.Position().x, 3);
}

TEST_F(PhysicsTest, BothSidesHearOfAContactOnce) {
    Ground();
    SceneObject& wall = At("Wall", {2, 0, 0});
    wall.AddChild("High", {0, 5, 0}).Add<BoxCollider>();
    auto& low = wall.AddChild("Low", {0, 0.7f, 0}).Add<BoxCollider>();
    Kinematic(wall);
    const auto& heard = wall.Add<Probe>().Contacts;
    RigidBody& runner = Runner(0, 3);
    RunSeconds(2);

    ASSERT_EQ(heard.size(), 1u);
    // The body sits on the wall, the colliders on its children; the wall hears of the contact and
    // Own tells which child was hit. The normal points towards whoever hears, so it is +1 here and
    // -1 for the runner.
    EXPECT_EQ(heard[0].Own, &low);
    EXPECT_EQ(&heard[0].OtherObject(), &runner.Owner());
    EXPECT_NEAR(heard[0].Contacts[0].Normal.x, 1, 0.01f);
    EXPECT_NEAR(heard[0].Contacts[0].Point.x, 1.5f, 0.05f);
    // The wall's face is at 2 - 0.5 = 1.5 and the capsule's radius is 0.2, so the runner stops at
    // 1.3. It pushes on for over a second, yet no second contact is reported.
    EXPECT_NEAR(runner.Position().x, 1.3f, 0.03f);

    const auto& felt = runner.Owner().Get<Probe>()->Contacts;
    // The first contact is the ground, the second the wall.
    ASSERT_EQ(felt.size(), 2u);
    EXPECT_GT(felt[0].Impulse.y, 0);
    EXPECT_EQ(&felt[1].OtherObject(), &wall);
    EXPECT_NEAR(felt[1].Contacts[0].Normal.x, -1, 0.01f);
}

TEST_F(PhysicsTest, TriggersNoticeBodiesAndRideOnThem) {
    Ground();
    BoxCollider& gate = Box("Gate", {3, 1, 0}, {1, 1, 8});
    gate.IsTrigger = true;
    const auto& gateSaw = gate.Owner().Add<Probe>().Crossings;

    RigidBody& cart = Kinematic(Box("Cart", {8, 1, 2}, Vector3{1}).Owner());
    cart.SetVelocity({-2, 0, 0});
    const auto& cartSaw = cart.Owner().Add<Probe>().Crossings;
    // The cart passes the runner at z = 2, but its coin rides at z = 0, in the runner's way. They
    // meet after 8 / (3 + 2) = 1.6 seconds.
    SceneObject& coin = cart.Owner().AddChild("Coin", {0, 0, -2});
    coin.Add<SphereCollider>().IsTrigger = true;
    const auto& coinSaw = coin.Add<Probe>().Crossings;

    RigidBody& runner = Runner(0, 3);
    ASSERT_TRUE(RunUntil([&] { return !gateSaw.empty(); }));
    // The gate begins at x = 2.5 and the capsule's front is 0.2 ahead of the body, so they touch
    // at 2.3 and it is noticed within a step or so.
    EXPECT_NEAR(runner.Position().x, 2.33f, 0.04f);
    RunSeconds(3);
    EXPECT_THAT(gateSaw, ElementsAre("enter Runner", "exit Runner", "enter Cart", "exit Cart"));
    // The coin also rides through the gate, but two triggers do not notice each other. Nor does
    // the cart hear of what its coin meets.
    EXPECT_THAT(coinSaw, ElementsAre("enter Runner", "exit Runner"));
    EXPECT_THAT(cartSaw, ElementsAre("enter Gate", "exit Gate"));
}

TEST_F(PhysicsTest, SettingsTakeEffectAtRunTime) {
    BoxCollider& ground = Ground();
    RigidBody& body = Runner(0);
    // Puts the body back on the ground's surface at rest and reports whether it dropped. A free
    // fall of half a second covers about 1, well past the 0.5 asked for. Each call starts afresh,
    // but settings carry over from one to the next.
    const auto falls = [&] {
        body.Owner().SetPosition({5, 0, 0});
        body.SetVelocity({});
        RunSeconds(0.5);
        EXPECT_EQ(body.Position().x, 5);
        return body.Owner().Position().y < -0.5f;
    };
    EXPECT_FALSE(falls());

    Physics::SetLayersCollide(20, 0, false);
    body.Owner().SetLayer(20);
    EXPECT_TRUE(falls());
    body.Owner().SetLayer(0);
    EXPECT_FALSE(falls());

    body.DetectCollisions = false;
    EXPECT_TRUE(falls());
    body.SetKinematic(true);
    // Collisions are still off here, so it is being kinematic alone that keeps the body up.
    EXPECT_FALSE(falls());
    body.SetKinematic(false);
    body.UseGravity = false;
    EXPECT_FALSE(falls());
    body.UseGravity = body.DetectCollisions = true;
    EXPECT_FALSE(falls());

    // The ground is 8 wide, so at z = 10 it covers 6 to 14 and misses the body at z = 0. Scaled by
    // 3 it covers -2 to 22 and holds it again.
    ground.Owner().SetPosition({0, -0.5f, 10});
    EXPECT_TRUE(falls());
    ground.Owner().SetLocalScale({1, 1, 3});
    EXPECT_FALSE(falls());
    ground.Owner().Destroy();
    EXPECT_TRUE(falls());
}

TEST_F(PhysicsTest, QueriesSeeTheSolidCollidersOfTheirLayers) {
    BoxCollider& ground = Ground();
    ground.Owner().SetLayer(8);
    Box("Volume", {0, 5, 0}, Vector3{1}).IsTrigger = true;
    SceneObject& pair = At("Pair", {0, 2, 0});
    Kinematic(pair);
    pair.AddChild("Aside", {3, 0, 0}).Add<SphereCollider>();
    auto& ball = pair.AddChild("Ball").Add<SphereCollider>();

    const Ray down{{0, 20, 0}, -Axis::Up};
    const auto first = Physics::Raycast(down, 20);
    ASSERT_TRUE(first);
    // The ray passes through the trigger at y = 5 and hits the ball's top at 2.5, which is 20 -
    // 2.5 = 17.5 away.
    EXPECT_EQ(first->Target, &ball);
    EXPECT_NEAR(first->Distance, 17.5f, 0.01f);
    // The mask admits layer 8 alone, so the ray ignores the ball and reaches the ground at exactly
    // 20; a length of 19.9 falls short.
    const auto floor = Physics::Raycast(down, 20, 1 << 8);
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor->Point.y, 0, 0.01f);
    EXPECT_NEAR(floor->Normal.y, 1, 0.01f);
    EXPECT_FALSE(Physics::Raycast(down, 19.9f, 1 << 8));

    // The sphere reaches from y = -0.1 to 4.9. That takes in part of the trigger, which is left
    // out, while Aside is missed narrowly: its surface is about 2.53 away.
    EXPECT_THAT(Physics::OverlapSphere({0, 2.4f, 0}, 2.5f), ElementsAre(&ground, &ball));
    EXPECT_TRUE(Physics::CheckSphere({0, 0.24f, 0}, 0.25f, 1 << 8));
    EXPECT_FALSE(Physics::CheckSphere({0, 0.26f, 0}, 0.25f, 1 << 8));
    ball.SetEnabled(false);
    EXPECT_FALSE(Physics::CheckSphere({0, 2, 0}, 1));
}

TEST_F(PhysicsTest, ARagdollTakesUpTheAnimatedPoseAndComesToRestInOnePiece) {
    Ground();
    SceneObject& avatar = SceneObject::Create("Avatar");
    RigidBody& hips = Rig(avatar);
    SceneObject& chest = *hips.Owner().Children()[0];
    RunSeconds(0.2);
    // Poses the objects, not the bodies, just before the rig goes limp. The bodies must start from
    // this pose and not from the one they were created in.
    avatar.SetPosition({4, 0, 0});
    chest.SetLocalRotation(Euler(50, 0, 0));

    SetRagdoll(hips, true);
    // Two frames let the bodies take over but hardly let the chest sag, hence the tolerance of 3
    // degrees.
    RunFrames(2);
    EXPECT_NEAR(hips.Position().x, 4, 0.01f);
    EXPECT_NEAR(Angle(chest.LocalRotation(), NoRotation), 50, 3);

    hips.AddImpulse({250, 100, 0});
    RunSeconds(3);
    EXPECT_GT(hips.Position().x, 5);
    EXPECT_NEAR(hips.Position().y, 0.1f, 0.1f);
    EXPECT_LT(glm::length(hips.Velocity()), 0.25f);
    // The chest was hung 0.2 from the hips, so a joint that had come apart would show as a greater
    // distance.
    EXPECT_NEAR(glm::length(chest.LocalPosition()), 0.2f, 0.02f);

    SetRagdoll(hips, false);
    hips.Owner().SetLocalPosition({0, 0.55f, 0});
    RunSeconds(0.5);
    // Equality is exact, as nothing may move the bones once they are kinematic again: the avatar's
    // x of 4 plus the local place.
    EXPECT_EQ(hips.Owner().Position(), Vector3(4, 0.55f, 0));
}

TEST_F(PhysicsTest, AJointTurnsOnlyWithinItsLimits) {
    // Gravity pulls an arm on the right down clockwise, to the lower limit of -20, and one on the
    // left the other way, to the upper limit of 60.
    for (const auto& [reach, expected] : {std::pair{0.5f, -20.f}, {-0.5f, 60.f}}) {
        SceneObject& post = Box("Post", {}, Vector3{0.1f}).Owner();
        Kinematic(post);
        RigidBody& arm = Bone(post, {}, {reach, 0, 0});
        arm.Owner().Get<Joint>()->MinAngles = {0, 0, -20};
        arm.Owner().Get<Joint>()->MaxAngles = {0, 0, 60};
        SetRagdoll(arm, true);
        RunSeconds(2);
        EXPECT_LT(Angle(arm.Rotation(), Euler(0, 0, expected)), 2) << expected;
        post.Destroy();
    }
}

TEST_F(PhysicsTest, RunsFromOneSeedHashAlikeAtAnyFrameRate) {
    const auto run = [&](int seed, float frameTime) {
        // A fresh engine for each run, so that no body or elapsed time of the last one enters the
        // hash.
        StopEngine();
        StartEngine();
        FrameTime = frameTime;
        Random random(seed);
        Ground();
        Runner(-5, 3);
        RigidBody& sweeper = Kinematic(Box("Sweeper", {2, 0.4f, 0}, {5, 0.3f, 0.3f}).Owner());
        sweeper.SetAngularVelocity({0, 1.5f, 0});
        for (int i = 0; i < 6; ++i) {
            SceneObject& ball = At("Ball", random.InsideUnitSphere() * 2.f + Vector3{0, 4, 0});
            ball.Add<SphereCollider>();
            ball.Add<RigidBody>();
        }
        RigidBody& hips = Rig(At("Avatar", {1, 1, 0.5f}));
        std::optional<std::uint64_t> hash;
        // Counts physics steps, not frames, so that the rig goes limp and the hash is taken at the
        // same steps at any frame rate. RunUntil may only notice some steps later, which no longer
        // changes the stored hash.
        sweeper.Owner().Add<Probe>().EachStep = [&, step = 0]() mutable {
            if (++step == 20)
                SetRagdoll(hips, true);
            if (step == 300)
                hash = Physics::StateHash();
        };
        EXPECT_TRUE(RunUntil([&] { return hash.has_value(); }));
        return hash;
    };
    const auto expected = run(7, 1.f / 60);
    for (const float rate : {60.f, 23.f, 144.f})
        EXPECT_EQ(run(7, 1 / rate), expected) << rate;
    // Another seed places the balls elsewhere; were the hashes still equal, the comparisons above
    // would prove nothing.
    EXPECT_NE(run(8, 1.f / 60), expected);
}
