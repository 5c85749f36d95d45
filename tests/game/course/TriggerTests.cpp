/*
 * Sends avatars into triggers and checks what each does to the player, to a rival and to the
 * shield. Triggers come in two forms: Gate makes a volume to pass through, while Solid makes an
 * obstacle with a real collider that throws or bounces what hits it. Spies held by the fixture
 * count knockouts, used shields and jumps, and effects are counted as scene objects by name. Where
 * a trigger wears out, FireRevive restores it.
 */
#include "content/Curves.h"
#include "engine/particles/ParticleSystem.h"
#include "game/course/CourseTest.h"
#include "game/gameplay/knockout/Revive.h"
#include "game/gameplay/obstacles/Obstacle.h"
#include "game/gameplay/player/PlayerCamera.h"
#include "game/gameplay/player/PlayerMovementBase.h"
#include "game/gameplay/player/PlayerRagdollBase.h"
#include "game/gameplay/player/PlayerShield.h"
#include "game/gameplay/triggers/DamageTrigger.h"
#include "game/gameplay/triggers/JumpTrigger.h"
#include "game/gameplay/triggers/PlayerTrigger.h"
#include "game/gameplay/triggers/RevivePosTrigger.h"
#include "game/gameplay/triggers/ZoomTrigger.h"
#include "game/gameplay/triggers/bouncy/BigBallTrigger.h"
#include "game/gameplay/triggers/bouncy/TrampolineTrigger.h"
#include "game/gameplay/triggers/cheering/ConfettiTrigger.h"
#include "game/gameplay/triggers/cheering/GoalTrigger.h"
#include "game/gameplay/triggers/cheering/ScoreTrigger.h"

using testing::ElementsAre;

namespace {

class TriggerTest : public CourseTest {
protected:
    /// A solid obstacle with the trigger `T` and a `Shape` of the standard size.
    template <class T, class Shape = BoxCollider>
    static T& Solid(Vector3 position) {
        Define(ObstacleRsc::SpikeTrap, [](SceneObject&) {});
        return *Place(position, [](SceneObject& root) {
                    root.Add<RigidBody>().SetKinematic(true);
                    root.AddChild("Shape").Add<Shape>();
                    auto& trigger = root.Add<T>();
                    // Only bouncers have this curve. The constexpr test drops the assignment for
                    // other triggers, for which it would not compile.
                    if constexpr (std::is_base_of_v<Bouncer, T>)
                        trigger.Curve = Curves::Pulse();
                    root.Add<Obstacle>().RscMesh = ObstacleRsc::SpikeTrap;
                }).template Get<T>();
    }

    // Reads the root bone and not the avatar's own body, so it says something about a throw only
    // once the avatar is ragdolled.
    static Vector3 RagdollVelocity(const SceneObject& avatar) {
        return avatar.Get<PlayerRagdollBase>()->GetRagdollRoot()->Get<RigidBody>()->Velocity();
    }

    // The running flag stays set afterwards, unlike in RunTo. False means that 3 s passed without
    // a knockout.
    bool RunIntoKnockout(SceneObject& avatar) {
        SetRunning(avatar, true);
        return RunUntil([&] { return IsRagdolled(avatar); }, 3);
    }

    EventSpy<KnockoutEventArgs> Knockouts{EventManager::OnKnockoutDetailed};
    EventSpy<ShieldConsumedEventArgs> ShieldsUsed{EventManager::OnShieldConsumed};
    EventSpy<> Jumps{EventManager::OnJump};
};

} // namespace

TEST_F(TriggerTest, AnObstacleThrowsThePlayerBackAndAgainAfterARevive) {
    Solid<DamageTrigger>({2, 0.5f, 0}).Impulse = 250;
    EXPECT_TRUE(RunIntoKnockout(Avatar({}, Tags::PlrBot)));
    // The rival is ragdolled like the player, but no knockout event may be raised for it.
    EXPECT_EQ(Knockouts.Count(), 0);

    SceneObject& player = Avatar({});
    for (int life = 1; life <= 2; ++life) {
        ASSERT_TRUE(RunIntoKnockout(player));
        // An impulse of 250 on the avatar's single bone of mass 50 gives a speed of 5, directed
        // back along x.
        EXPECT_NEAR(RagdollVelocity(player).x, -5, 0.3f);
        RunSeconds(2);
        EXPECT_EQ(Knockouts.Count(), life);
        EXPECT_EQ(Knockouts.Last().Source, "spiketrap");
        // The effect appears at the point of contact: the box is 1 wide around x 2, so its near
        // face is at 1.5.
        EXPECT_NEAR(Named("KnockoutHit").back()->Position().x, 1.5f, 0.05f);

        // The player is moved clear of the obstacle before the ragdoll ends, so that it does not
        // get up in contact with it. The revive event then starts the second life.
        player.SetPosition({});
        player.Get<PlayerRagdollBase>()->Deactivate();
        EventManager::FireRevive();
    }
}

TEST_F(TriggerTest, AVolumeKnocksOutWithoutAThrow) {
    Gate<DamageTrigger>(2).Impulse = 250;
    SceneObject& player = Avatar({});
    ASSERT_TRUE(RunIntoKnockout(player));
    EXPECT_EQ(Knockouts.Last().Source, "background");
    // The volume is given the same impulse as the obstacle above, so exactly 0 shows that a
    // trigger volume ignores it.
    EXPECT_EQ(RagdollVelocity(player).x, 0);
    EXPECT_TRUE(Named("KnockoutHit").empty());
}

TEST_F(TriggerTest, ABubbleBurstsAnObstacleUnlessItIsIndestructible) {
    const Ref<DamageTrigger> weak = Solid<DamageTrigger>({2, 0.5f, 0});
    weak->TriggerLimit = 0;
    auto& second = weak->Owner().AddChild("Second").Add<BoxCollider>();
    // Eight times the volume of the standard cube. The burst grows with it, from 10 particles to
    // 80.
    second.Size = {1, 2, 4};
    Solid<DamageTrigger>({6, 0.5f, 0}).Indestructible = true;

    SceneObject& player = Avatar({});
    player.Get<PlayerShield>()->Activate();
    RunTo(player, 4);
    // The Ref turns false once its object is destroyed, which makes it usable here where a plain
    // reference would dangle.
    EXPECT_FALSE(weak);
    EXPECT_EQ(Knockouts.Count(), 0);
    EXPECT_TRUE(ShieldsUsed.Last().PlayerSurivved);
    std::vector<int> counts;
    for (const SceneObject* burst : Named("ObstacleBurst"))
        counts.push_back(burst->Get<ParticleSystem>()->Bursts[0].MaxCount);
    EXPECT_THAT(counts, ElementsAre(10, 80));

    player.Get<PlayerShield>()->Activate();
    EXPECT_TRUE(RunIntoKnockout(player));
    // The second bubble is used up too, although it does not save the player from the
    // indestructible obstacle.
    EXPECT_EQ(ShieldsUsed.Count(), 2);
    EXPECT_FALSE(ShieldsUsed.Last().PlayerSurivved);
}

TEST_F(TriggerTest, AJumpPadWorksOnceALifeForThePlayerAndAlwaysForRivals) {
    Gate<JumpTrigger>(2).JumpMult = 2;
    // Position and speed are reset so that the runs can be compared. The height is read at x 3.6,
    // in mid-jump if the pad at 2 has worked.
    const auto heightAfterPad = [&](SceneObject& avatar) {
        avatar.SetPosition({});
        avatar.Get<RigidBody>()->SetVelocity({});
        RunTo(avatar, 3.6f);
        return avatar.Position().y;
    };
    SceneObject& player = Avatar({});
    EXPECT_NEAR(heightAfterPad(player), 3, 0.15f);
    EXPECT_LT(heightAfterPad(player), 0.1f);
    // The player has used up the pad by now, yet it still lifts the rival.
    EXPECT_NEAR(heightAfterPad(Avatar({}, Tags::PlrBot)), 3, 0.15f);
    EventManager::FireRevive();
    EXPECT_NEAR(heightAfterPad(player), 3, 0.15f);
}

TEST_F(TriggerTest, MarkersSetTheGaitThePlaceTheFramingAndTheRevivePoint) {
    SceneObject& view = SceneObject::Create("View");
    view.Tag = Tags::PlayerCamera;
    view.Add<Camera>();
    const auto& camera = view.Add<PlayerCamera>();
    Gate<ZoomTrigger>(1).AddOffset = {0, 2, 0};
    Gate<RevivePosTrigger>(1.5f);
    Gate<PlayerTrigger>(3).SetTrigger(PlayerAction::Sidestep, true);
    auto& aligner = Gate<PlayerTrigger>(6);
    aligner.Align = true;
    aligner.AlignDuration = 0.2f;
    // The mark is a child of the gate at 6, which puts it at x 7 and z 1. The player starts on z
    // 0, so ending at z 1 shows the alignment. This gate is given no action, which causes the
    // error expected at the end.
    aligner.AlignTarget = aligner.Owner().AddChild("Mark", {1, 0, 1}, Euler(0, 90, 0));

    SceneObject& player = Avatar({});
    const auto runType = [&] { return RunType(player.Get<Animator>()->GetInteger(PlayerMovementBase::HashRunType)); };
    RunTo(player, 3.2f);
    EXPECT_EQ(camera.AddOffset.y, 2);
    EXPECT_EQ(Revive::Pos.x, 1.5f);
    // The gate at 3 spans 2.75 to 3.25, so at 3.2 the player is inside it and still has the normal
    // gait.
    EXPECT_EQ(runType(), RunType::Normal);
    RunTo(player, 8);
    EXPECT_EQ(runType(), RunType::Sidestep);
    EXPECT_NEAR(player.Position().z, 1, 0.01f);
    EXPECT_THAT(TakeErrors(), ElementsAre("Unhandled player action type ErrorNotSet on Test"));
}

TEST_F(TriggerTest, ATrampolineTiresOfARagdollUntilTheRevive) {
    auto& trampoline = Solid<TrampolineTrigger>({0, 0.5f, 0});
    trampoline.IdleCurve = Curves::LoopSine();
    // 0 sets no limit: the count reaches 6 further down.
    trampoline.TriggerLimit = 0;
    SceneObject& rival = Avatar({0, 2, 0}, Tags::PlrBot);
    EXPECT_TRUE(RunUntil([&] { return rival.Get<RigidBody>()->Velocity().y > 4; }));
    // Bounces of a rival are not counted.
    EXPECT_EQ(trampoline.TriggerCount, 0);
    rival.Destroy();

    SceneObject& player = Avatar({0, 2, 0});
    EXPECT_TRUE(RunUntil([&] { return Jumps.Count() == 2; }));
    // Two jumps by a player who is still up leave the impulse at its full 250.
    EXPECT_EQ(trampoline.Impulse, 250);
    EventManager::FireKnockout();
    RunSeconds(6);
    // Each bounce of the ragdoll leaves three quarters of the impulse. Four of them give 250 *
    // 0.75^4 = 79.1, and with the two earlier jumps the count is 6.
    EXPECT_NEAR(trampoline.Impulse, 79.1f, 0.01f);
    EXPECT_EQ(trampoline.TriggerCount, 6);
    EXPECT_LT(glm::length(RagdollVelocity(player)), 0.1f);
    EventManager::FireRevive();
    EXPECT_EQ(trampoline.Impulse, 250);
}

TEST_F(TriggerTest, ABigBallBouncesOffItsTopAndKnocksOutHeadOn) {
    Solid<BigBallTrigger, SphereCollider>({0, 0.5f, 0});
    Solid<BigBallTrigger, SphereCollider>({6, 0.5f, 0});
    // Dropped from above, slightly off centre, so the contact is with the top of the first ball
    // and counts as a jump.
    SceneObject& player = Avatar({0.2f, 2, 0});
    ASSERT_TRUE(RunUntil([&] { return Jumps.Count() == 1; }));
    EXPECT_GT(player.Get<RigidBody>()->Velocity().y, 4);
    EXPECT_FALSE(IsRagdolled(player));

    player.Get<PlayerShield>()->Activate();
    ASSERT_TRUE(RunIntoKnockout(player));
    EXPECT_EQ(Knockouts.Last().Source, "bigball");
    // Hitting the second ball from the side costs the bubble and knocks the player out all the
    // same.
    EXPECT_FALSE(ShieldsUsed.Last().PlayerSurivved);
    EXPECT_LT(RagdollVelocity(player).x, -4);
    EXPECT_EQ(Named("BigBallHit").size(), 2u);
}

TEST_F(TriggerTest, ConfettiAndFireworksGoOffOnCue) {
    auto& cannons = Gate<ConfettiTrigger>(1);
    // Five cannons, all at the gate's own position. They fire in pairs, so the last round has only
    // one: 2, 4, then 5.
    cannons.TfmVfx.assign(5, cannons.Owner());
    auto& goal = Gate<GoalTrigger>(4);
    goal.TfmVfx.assign(2, goal.Owner());
    Gate<ScoreTrigger>(4);
    EXPECT_EQ(Named("Coin").size(), 1u);

    SceneObject& player = Avatar({});
    RunTo(player, 0.7f);
    for (const std::size_t bursts : {2, 4, 5}) {
        EXPECT_EQ(Named("Confetti").size(), bursts);
        // Slightly more than a quarter of a second, by which time the next pair has gone off.
        RunSeconds(0.26);
    }
    RunTo(player, 4);
    // The five from the cannons are still there, and the goal adds one for each of its two
    // positions. Its firework follows later, within the next second.
    EXPECT_EQ(Named("Confetti").size(), 7u);
    EXPECT_TRUE(Named("FireworkSingle").empty());
    RunSeconds(1);
    ASSERT_EQ(Named("FireworkSingle").size(), 1u);
    EXPECT_EQ(Named("FireworkTrail").at(0)->Position(), Vector3(7, 2.25f, 0));
}
