/*
 * Runs particle systems through whole engine frames and checks how many particles live, where they
 * are drawn and when they end. Positions are worked back from the vertices of a built draw list,
 * so the drawing path is tested along with the simulation.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace {

/// Shows where its particles would be drawn.
struct Probe : ParticleSystem {
    std::vector<Vector3> Corners(const View& view = {}) {
        DrawList list;
        Build(list, view);
        std::vector<Vector3> corners;
        for (const DrawVertex& vertex : list.Vertices())
            corners.push_back(vertex.Position);
        return corners;
    }

    std::vector<Vector3> Centres() {
        const std::vector<Vector3> corners = Corners();
        std::vector<Vector3> centres;
        // Each particle is drawn as four vertices in order round its quad, so i and i + 2 are
        // opposite corners and their midpoint is the centre.
        for (std::size_t i = 0; i < corners.size(); i += 4)
            centres.push_back((corners[i] + corners[i + 2]) / 2.f);
        return centres;
    }
};

using ParticleTest = EngineTest;

} // namespace

TEST_F(ParticleTest, EmitsAndFliesAlikeAtAnyFrameRateWithoutTouchingTheSharedGenerator) {
    const Random shared = Random::Shared();
    for (const float rate : {10.f, 60.f, 240.f}) {
        FrameTime = 1 / rate;
        auto& fountain = SceneObject::Create("Fountain").Add<Probe>();
        fountain.Duration = 0.75f;
        fountain.Rate = 20;
        fountain.Bursts = {{0.3f, 4, 4}};
        fountain.Shape = EmissionShape::Cone(0);
        fountain.StartLifetime = 5;
        fountain.StartSpeed = 10;
        fountain.Gravity = 1;
        fountain.Drag = 2;
        RunSeconds(1);
        // The rate gives 0.75 * 20 = 15 and the burst 4; with a lifetime of 5 none has died yet.
        // The oldest starts at speed 10 and loses 9.81 + 2v a second, which puts it at 14.905 / 2
        // * (1 - e^-2) - 4.905 = 1.539.
        EXPECT_EQ(fountain.ParticleCount(), 19) << rate;
        EXPECT_NEAR(fountain.Centres().at(0).y, 1.539f, 0.002f) << rate;
    }
    EXPECT_EQ(Random::Shared(), shared);
}

TEST_F(ParticleTest, ABurstFillsItsShapeAndOnlyLocalParticlesFollowTheObject) {
    for (const bool worldSpace : {true, false}) {
        auto& burst = SceneObject::Create("Burst").Add<Probe>();
        burst.Owner().SetRotation(Euler(0, 90, 0));
        burst.Shape = EmissionShape::Box({1, 1, 8});
        burst.Bursts = {{0, 40, 80}};
        burst.StartSpeed = 0;
        burst.WorldSpace = worldSpace;
        RunFrames();
        // Moved only after the birth: world-space particles stay around z = 0, local ones go along
        // to z = 100. The quarter turn lays the box's length of 8 along x, so particles reach up
        // to 4 there and 0.5 along z.
        burst.Owner().SetPosition({0, 0, 100});

        EXPECT_THAT(burst.ParticleCount(), testing::AllOf(testing::Ge(40), testing::Le(80)));
        Vector3 reach{};
        for (const Vector3 centre : burst.Centres())
            reach = max(reach, abs(centre - Vector3(0, 0, worldSpace ? 0 : 100)));
        EXPECT_NEAR(reach.x, 3.5f, 0.51f);
        EXPECT_LE(reach.z, 0.501f);
    }
}

TEST_F(ParticleTest, AShapeIsBornRoundItsCentreOnTheTurnedObject) {
    auto& burst = SceneObject::Create("Burst").Add<Probe>();
    burst.Owner().SetRotation(Euler(0, 0, 90));
    burst.Shape = EmissionShape::Sphere(0.5f);
    burst.Shape.Centre = {0, 2, 0};
    burst.Bursts = {{0, 30, 30}};
    burst.StartSpeed = 0;
    RunFrames();

    const Vector3 centre = burst.Owner().ToWorld({0, 2, 0});
    // Makes sure that the turn matters: it carries the centre about 2.8 away, so particles born
    // round the unturned point would fail below.
    ASSERT_GT(glm::length(centre - Vector3(0, 2, 0)), 1);
    ASSERT_EQ(burst.ParticleCount(), 30);
    for (const Vector3 particle : burst.Centres())
        EXPECT_LE(glm::distance(particle, centre), 0.501f);
}

TEST_F(ParticleTest, ARoundPictureLiesAtTheFrontOfItsBallAndCoversTheSamePixels) {
    auto& puff = SceneObject::Create("Puff").Add<Probe>();
    puff.Shape = EmissionShape::Sphere(0);
    puff.Bursts = {{0, 1, 1}};
    puff.StartSpeed = 0;
    puff.StartSize = 2;
    RunFrames();
    // The eye is 5 away, and a size of 2 makes a ball of radius 1 whose front is 4 away, hence 4 /
    // 5 = 0.8. Each corner moves along its own line of sight, so it covers the same pixel.
    const View view{.Position = {0, 3, -4}, .Rotation = LookRotation(-Vector3(0, 3, -4))};

    const std::vector<Vector3> flat = puff.Corners(view);
    puff.Round = true;
    const std::vector<Vector3> round = puff.Corners(view);
    ASSERT_EQ(flat.size(), 4);
    ASSERT_EQ(round.size(), 4);
    for (std::size_t i = 0; i < flat.size(); ++i) {
        const Vector3 seen = flat[i] - view.Position;
        const Vector3 seenRound = round[i] - view.Position;
        EXPECT_NEAR(glm::length(seenRound) / glm::length(seen), 0.8f, 1e-4f) << i;
        EXPECT_NEAR(glm::distance(glm::normalize(seenRound), glm::normalize(seen)), 0, 1e-5f) << i;
    }
}

TEST_F(ParticleTest, StoppingReachesChildrenAndTheObjectGoesWithItsLastParticle) {
    const Ref<SceneObject> trail = SceneObject::Create("Trail");
    auto& root = trail->Add<ParticleSystem>();
    root.DestroyWhenDone = true;
    auto& sparks = trail->AddChild("Sparks").Add<ParticleSystem>();
    sparks.Loops = true;
    sparks.Rate = 60;
    sparks.LifetimeMultiplier = 2;
    RunSeconds(5);
    ASSERT_TRUE(trail);

    root.Stop();
    // Stopping the root ends the looping child's emission too. The last sparks live 2 seconds, so
    // they hold the object at 1.9 and let it go by 2.1.
    RunSeconds(1.9);
    ASSERT_TRUE(trail);
    EXPECT_TRUE(root.IsAlive());
    RunSeconds(0.2);
    EXPECT_FALSE(trail);
}
