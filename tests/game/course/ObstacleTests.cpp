/*
 * Runs obstacles and pickups through spawning, pooling, movement, collection and clearing. A stub
 * cactus that slides across the track stands in for the real content; Belt spawns it in waves from
 * a pool, and Make places single obstacles with settings of the test's choice. Several tests
 * compare a copy of the shared random generator with its later state, so obstacles must not draw
 * from it while the game runs. Events fired by hand take the place of a knockout and a revive.
 */
#include "content/Curves.h"
#include "engine/render/Light.h"
#include "game/course/CourseTest.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/currency/Shields.h"
#include "game/gameplay/course/spawning/ChunkPickup.h"
#include "game/gameplay/course/spawning/SpawnObstacle.h"
#include "game/gameplay/course/spawning/SpawnPickup.h"
#include "game/gameplay/obstacles/Boulder.h"
#include "game/gameplay/obstacles/LightFlicker.h"
#include "game/gameplay/obstacles/MoverLoop.h"
#include "game/gameplay/obstacles/ObstacleReset.h"
#include "game/gameplay/obstacles/RotatorLoop.h"
#include "game/gameplay/triggers/DamageTrigger.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ObstacleTest : public CourseTest {
protected:
    void SetUp() override {
        CourseTest::SetUp();
        Define(ObstacleRsc::Cactus, [](SceneObject& root) {
            // Kinematic, so the cactus follows its Mover and does not fall from its spawn height
            // of 1.
            root.Add<RigidBody>().SetKinematic(true);
            root.AddChild("Trunk").Add<BoxCollider>();
            root.Add<DamageTrigger>();
            auto& mover = root.Add<Mover>();
            mover.RscMesh = ObstacleRsc::Cactus;
            // Equal bounds take chance out of the speed, which the positions and times in the
            // tests rely on.
            mover.VelocityMin = mover.VelocityMax = {0, 0, 2};
            mover.Shadow = {root.AddChild("Shadow"), true, true, 0.01f, {}, false, false, true};
        });
    }

    // The settings are applied inside the builder, right after the resource is set, so a test can
    // override that too. Capturing by reference works because Place finishes before this call
    // returns.
    template <class T>
    static T& Make(Vector3 position, std::function<void(T&)> configure = {}) {
        return *Place(position, [&](SceneObject& root) {
                    auto& obstacle = root.Add<T>();
                    obstacle.RscMesh = ObstacleRsc::Cactus;
                    if (configure)
                        configure(obstacle);
                }).template Get<T>();
    }

    /// Two cacti at x 8 and 12 every second, which cross the track and are taken away after 1.5 s.
    static SpawnObstacle& Belt() {
        // The volume reaches from z 3.5 to 4.5. A trunk 1 deep touches it when its centre is at z
        // 3, which at 2 a second takes 1.5 s.
        Place({10, 1, 4}, [](SceneObject& root) {
            AddVolume(root, {10, 1, 1});
            root.Add<ObstacleReset>();
        });
        return *Place({10, 1, 0}, [](SceneObject& root) {
                    // A width of 4 around x 10 puts the two evenly spaced cacti on its ends, 8 and
                    // 12. Zero height and depth fix y and z.
                    AddVolume(root, {4, 0, 0});
                    auto& point = root.Add<SpawnObstacle>();
                    point.Rsc = ObstacleRsc::Cactus;
                    point.ActivateOnLoad = true;
                    point.NumMin = point.NumMax = 2;
                    point.EvenSpacing.X = true;
                    point.RespawnMin = point.RespawnMax = 1;
                    // With a wave of two each second and a life of 1.5 s, no more than two waves
                    // overlap, so four objects are enough.
                    point.PoolSize = 4;
                }).Get<SpawnObstacle>();
    }
};

} // namespace

TEST_F(ObstacleTest, APoolFillsOneAFrameAndItsObstaclesGoRound) {
    SpawnObstacle& belt = Belt();
    // The first pooled object exists before any frame has run, and each frame adds one. The pool
    // counts as complete only after the frame that follows the fourth.
    for (std::size_t frame = 1; frame <= 4; ++frame) {
        EXPECT_EQ(belt.ObjPool()->GetAll().size(), frame);
        EXPECT_FALSE(belt.IsComplete());
        RunFrames();
    }
    EXPECT_TRUE(belt.IsComplete());
    ASSERT_EQ(Named("Cactus").size(), 2u);
    EXPECT_EQ(Named("Cactus")[0]->Position(), Vector3(8, 1, 0));
    EXPECT_EQ(Named("Cactus")[1]->Position(), Vector3(12, 1, 0));

    // A copy, not a reference: it is compared after 20 s of respawns to show that they took no
    // number from the shared generator.
    const Random shared = Random::Shared();
    FrameTime = 1.f / 23;
    RunSeconds(20.25);
    EXPECT_EQ(Named("Cactus").size(), 4u);
    // Pool objects are reused in turn, so the first pair belongs to the waves at 0, 2 and so on up
    // to 20 s. At 20.25 s it has moved for 0.25 s, to z 0.5, while the wave of 19 s is still on
    // its way. The tolerance of 0.15 is worth less than two frames.
    EXPECT_NEAR(Named("Cactus")[0]->Position().z, 0.5f, 0.15f);
    EXPECT_EQ(belt.ObjPool()->GetAll().size(), 4u);
    EXPECT_EQ(Random::Shared(), shared);

    const SceneObject& shadow = *Named("Cactus")[0]->Get<Obstacle>()->Shadow.Obj;
    EXPECT_FALSE(shadow.Parent());
    // Multiplying by {1, 0, 1} drops the height, so the shadow must lie on the floor under its
    // cactus, though it is no longer the cactus's child.
    EXPECT_LT(glm::distance(shadow.Position(), Named("Cactus")[0]->Position() * Vector3{1, 0, 1}), 0.1f);

    // The pool and the detached shadows have to go with the spawn point, although the shadows have
    // no parent to take them along.
    belt.Owner().Destroy();
    RunFrames();
    EXPECT_TRUE(Named("Cactus").empty() && Named("Shadow").empty());
}

TEST_F(ObstacleTest, RespawnsWaitFromAKnockoutUntilTheReviveClearsTheWay) {
    Belt();
    RunSeconds(0.5);
    EventManager::FireKnockout();
    RunSeconds(0.8);
    // At 1.3 s the second wave is overdue and the first still has 0.2 s to live. Two cacti
    // therefore mean that the knockout held the respawn back.
    EXPECT_EQ(Named("Cactus").size(), 2u);
    EventManager::FireTeleport();
    // Checked without running a frame: the way has to be clear as soon as the event returns.
    EXPECT_TRUE(Named("Cactus").empty() && Named("Shadow").empty());
    RunSeconds(1);
    EXPECT_EQ(Named("Cactus").size(), 2u);
}

TEST_F(ObstacleTest, APickupRidesOnASpawnedObstacle) {
    SpawnObstacle& belt = Belt();
    auto& placer = belt.Owner().Add<ChunkPickup>();
    placer.Rsc = PickupRsc::Coin;
    placer.OffsetPos = {0, 2, 0};
    RunSeconds(1.3);
    ASSERT_EQ(Named("Coin").size(), 1u);
    const SceneObject& coin = *Named("Coin")[0];
    EXPECT_EQ(coin.Position(), coin.Parent()->Position() + Vector3(0, 2, 0));
    // At 2 a second the cactus passes z 0.3 after 0.15 s, so this shows that the coin moved along
    // and did not stay where it was placed.
    EXPECT_GT(coin.Position().z, 0.3f);
}

TEST_F(ObstacleTest, OnlyThePlayerCollectsPickups) {
    float x = 0;
    for (const PickupRsc rsc : {PickupRsc::Coin, PickupRsc::MegaCoin, PickupRsc::Shield}) {
        auto& point = Spawn<SpawnPickup>();
        // The assignment yields the new x, so the pickups stand at 2, 4 and 6.
        point.Owner().SetPosition({x += 2, 0.5f, 0});
        point.SetRsc(rsc);
        point.Activate(3, 3, {}, {});
    }
    const int coins = Coins::Total;
    const int shields = Shields::Total;
    // The rival goes first and must leave the pickups where they are, or the player would have
    // nothing to collect afterwards.
    RunTo(Avatar({}, Tags::PlrBot), 9);
    EXPECT_EQ(Coins::Total, coins);
    RunTo(Avatar({}), 9);
    EXPECT_EQ(Coins::Total, coins + 6 * Coins::Mult());
    EXPECT_EQ(Shields::Total, shields + Shields::Mult());
    EXPECT_TRUE(Named("Coin").empty() && Named("MegaCoin").empty());
}

TEST_F(ObstacleTest, ObstaclesSortThemselvesOntoLayers) {
    // The layer printed is that of the first child, so sorting has to reach the parts and not just
    // the root. The cactus brings children of its own and needs no extra part.
    const auto withPart = [](Obstacle& obstacle) { obstacle.Owner().AddChild("Part"); };
    const auto sorted = [](const Obstacle& obstacle) {
        return Format("{0} {1}", obstacle.Owner().Tag, obstacle.Owner().Children()[0]->Layer());
    };
    EXPECT_EQ(sorted(Make<Obstacle>({}, withPart)), "Untagged 8");
    EXPECT_EQ(sorted(Make<Boulder>({}, withPart)), "Obstacle 13");
    const SceneObject& cactus = Resources::Load<Template>("Obstacles/Cactus")->Instantiate();
    EXPECT_EQ(sorted(*cactus.Get<Obstacle>()), "Obstacle 9");
    EXPECT_EQ(cactus.Layer(), Layers::Obstacle);
}

TEST_F(ObstacleTest, LoopsFollowTheirCurves) {
    const auto& slider = Make<MoverLoop>({5, 1, 0}, [](MoverLoop& loop) {
        loop.Curve = Curves::LoopSine();
        loop.CycleMin = 2;
        loop.CycleMax = 4;
        loop.EndPosOffset = {0, 0, 3};
    });
    const auto& spinner = Make<RotatorLoop>({}, [](RotatorLoop& loop) {
        loop.Curve = Curves::Linear();
        loop.EndRotOffset = {0, 360, 0};
    });
    // The cycle is drawn between 2 and 4, and here it has to fall in the slower half.
    EXPECT_GE(slider.GetCycleTime(), 3);
    RunSeconds(0.1);

    Bounds swept{slider.Owner().Position(), slider.Owner().Position()};
    for (int frame = 0; frame < 240; ++frame) {
        // 2 degrees a frame make a full turn in 180 frames. The 240 frames watched therefore
        // include the jump from the end of the linear curve to its start, which must not show in
        // the rotation.
        const Quaternion turned = Euler(0, 2, 0) * spinner.Owner().Rotation();
        RunFrames();
        ASSERT_LT(Angle(spinner.Owner().Rotation(), turned), 0.1f);
        swept = {glm::min(swept.Min, slider.Owner().Position()), glm::max(swept.Max, slider.Owner().Position())};
    }
    EXPECT_LT(glm::distance(swept.Min, {5, 1, 0}), 0.01f);
    EXPECT_LT(glm::distance(swept.Max, {5, 1, 3}), 0.01f);
}

TEST_F(ObstacleTest, BadSettingsAreReportedAndSurvived) {
    const auto& loop = Make<MoverLoop>({}, [](MoverLoop& loop) { loop.CycleMin = loop.CycleMax = 0; });
    // A cycle of 0 falls back to 3 s and a missing curve is replaced, so the loop keeps running
    // after both errors.
    EXPECT_EQ(loop.GetCycleTime(), 3);
    EXPECT_TRUE(loop.Curve);
    auto& point = Spawn<SpawnObstacle>("Empty");
    point.Activate();
    RunSeconds(0.2);
    // With no resource to spawn, the point logs its error and stays incomplete.
    EXPECT_FALSE(point.IsComplete());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No curve linked on Test"), HasSubstr("Cycle time of 0 detected"),
                                          "Invalid resource string on Empty"));
}

TEST_F(ObstacleTest, AFlickerLeavesTheSharedGeneratorAlone) {
    auto& light = Spawn<Light>();
    light.Owner().Add<LightFlicker>();
    // Taken after the light is set up, so the comparison covers the five frames of flicker alone.
    const Random shared = Random::Shared();
    RunFrames(5);
    EXPECT_THAT(light.Intensity, testing::AllOf(testing::Ge(0.5f), testing::Lt(1)));
    EXPECT_EQ(Random::Shared(), shared);
}
