#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/text/Isolation.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gameplay/player/PlayerCamera.h"
#include "game/gameplay/player/PlayerMovement.h"
#include "game/gameplay/player/PlayerShield.h"
#include "game/gameplay/score/Score3d.h"
#include "game/gameplay/triggers/DamageTrigger.h"
#include "game/modes/versus/ObstaclesVs.h"
#include "game/rewards/shower/CurrencyShower.h"
#include "game/services/social/SocialManager.h"
#include "game/versus/MatchTest.h"
#include "support/Sighting.h"

namespace {

TEST_F(MatchTest, TheSurvivorOutrunsTheCountdownAndTakesThePotOfTheLowerStake) {
    Open();
    const std::string rival = Meet(SocialManager::GetUsername());
    Pair(IsFirst(), IsFirst() ? 1 : 2);
    EXPECT_EQ(Versus::GetOpponentName(), rival);
    EXPECT_EQ(Coins::Get(), Purse);
    Start();
    EXPECT_EQ(Coins::Get(), Purse - 150);

    // The master falls, so it is the relay that brings the other game its marker and its result.
    const bool survives = !IsFirst();
    if (survives)
        RunTo(1.2f);
    Meet();
    if (survives) {
        RunSeconds(0.3);
    } else {
        EXPECT_TRUE(RunUntilReally([] { return Shown("OpponentScore") == "1"; }));
    }
    Fall(!survives);

    if (survives) {
        ASSERT_TRUE(Await(Scene::Find<Score3d>));
        EXPECT_EQ(Scene::Find<Score3d>()->TxtScore->Value, Isolated(rival));
        EXPECT_FALSE(Opponent()->GetInChildren<RigidBody>()->IsKinematic());

        const EventSpy knockouts(EventManager::OnKnockoutDetailed);
        RunSeconds(0.5);
        for (const char* number : {"5", "4", "3", "2", "1", "0"}) {
            EXPECT_EQ(Shown("TimeLeft"), number);
            ASSERT_EQ(knockouts.Count(), 0);
            // Whoever stands quite still is hunted down before the time is up.
            Avatar().SetPosition(Avatar().Position() - Axis::Right * 0.01f);
            RunSeconds(1);
        }
        ASSERT_EQ(knockouts.Count(), 1);
        EXPECT_EQ(knockouts.Last().Source, "vstimer");
    }
    ExpectResult(survives ? "VsWin" : "VsLose", survives ? Purse + 150 : Purse - 150);
    EXPECT_FALSE(Scene::Find<Score3d>());
}

TEST_F(MatchTest, ADrawReturnsTheStakesAndARematchStartsAfresh) {
    Open();
    Pair(IsFirst(), 2);
    Start();
    EXPECT_EQ(Coins::Get(), Purse - 500);
    Player::ForceKnockout("Test");
    ExpectResult("VsDraw", Purse);

    // This time the one who falls first has got farther, and is not the master.
    Pair(!IsFirst(), 2);
    Start();
    if (IsFirst())
        RunTo(0.3f);
    Fall(IsFirst());
    Player::ForceKnockout("Test");
    ExpectResult(IsFirst() ? "VsWin" : "VsLose", IsFirst() ? Purse + 500 : Purse - 500);
}

TEST_F(MatchTest, AGameKilledInItsRunHasPaidItsStakeToTheOther) {
    OpenForAKill();
    Pair(IsFirst());
    Start();
    EXPECT_EQ(StoredCoins(), Purse - 150);
    KillSecond();

    ASSERT_TRUE(Await([] { return FindUi("VsResultMenu") != nullptr; }));
    EXPECT_EQ(StoredCoins(), Purse + 150) << "the pot is not stored before it is shown";
    ExpectResult("VsWin", Purse + 150);
    EXPECT_EQ(CoinsAtTheSecondsNextStart(), Purse - 150);
}

TEST_F(MatchTest, AWinnerKilledOnItsResultScreenKeepsThePot) {
    ASSERT_NO_FATAL_FAILURE(LetTheSecondWin());
    if (!IsFirst()) {
        ASSERT_TRUE(Await([] { return FindUi("VsResultMenu") != nullptr; }));
        EXPECT_EQ(Scene::Find<VsResultMenu>()->LocResult->GetKey(), "VsWin");
        RunSeconds(1.5);
        EXPECT_EQ(Coins::Total, Purse - 150) << "the shower has brought the pot already";
    }
    KillSecond();

    ExpectResult("VsLose", Purse - 150);
    EXPECT_EQ(CoinsAtTheSecondsNextStart(), Purse + 150);
}

/// The winner is killed while the pot's shower is on its way, and another shower has landed in the meantime, or both
/// have.
class PromisedPotTest : public MatchTest, public testing::WithParamInterface<bool> {};

TEST_P(PromisedPotTest, AnotherShowerDuringThePotsKeepsItsOwnCoinsThroughAKill) {
    const bool potLands = GetParam();
    constexpr int Gift = 100;
    ASSERT_NO_FATAL_FAILURE(LetTheSecondWin());
    if (!IsFirst()) {
        ASSERT_TRUE(RunUntil([] {
            const auto* shower = Scene::Find<CurrencyShower>();
            return shower && shower->Promised;
        }));
        // A gift of one icon, which lands well before the pot's eight.
        EventManager::FireCoinShower({Gift, Gift, false});
        EXPECT_TRUE(RunUntil([] { return Coins::Total == Purse - 150 + Gift; }));
        if (potLands) {
            EXPECT_TRUE(RunUntil([] { return Coins::Total == Purse + 150 + Gift; }));
        }
        // As a phone does before it kills a game in the background.
        Engine->SetFocus(false);
        EXPECT_EQ(StoredCoins(), Purse + 150 + Gift);
        EXPECT_EQ(Coins::Total, potLands ? Purse + 150 + Gift : Purse - 150 + Gift);
    }
    KillSecond();

    ExpectResult("VsLose", Purse - 150);
    EXPECT_EQ(CoinsAtTheSecondsNextStart(), Purse + 150 + Gift);
}

INSTANTIATE_TEST_SUITE_P(BeforeOrAfterThePotLands, PromisedPotTest, testing::Bool(),
                         [](const auto& landed) { return landed.param ? "PotLanded" : "PotOnItsWay"; });

TEST_F(MatchTest, AShieldBurstsTheObstacleInBothGames) {
    Open(Purse, IsFirst() ? 1 : 0);
    Pair(IsFirst());
    Start();
    const auto bubbles = [] { return Opponent()->Children().size(); };
    const std::size_t withBubble = bubbles();

    const auto target = []() -> Ref<DamageTrigger> {
        for (DamageTrigger* trigger : Scene::FindAll<DamageTrigger>())
            if (!trigger->Indestructible && trigger->NetId > 0 && trigger->Owner().Parent())
                return trigger;
        return nullptr;
    };
    // Pools take some frames to fill.
    for (RunFrames(20); !target(); RunFrames(20))
        EventManager::FireChunk(ChunkEventArgs(0));
    const Ref<DamageTrigger> obstacle = target();
    const std::vector<DamageTrigger*> found = Scene::FindAll<DamageTrigger>();
    const std::vector<Ref<DamageTrigger>> all(found.begin(), found.end());
    EXPECT_EQ(Meet(obstacle->Owner().Path()), obstacle->Owner().Path());

    if (IsFirst()) {
        const Collider& part = *obstacle->Owner().GetInChildren<Collider>();
        EXPECT_TRUE(RunUntil([&] {
            if (obstacle)
                Avatar().SetPosition(part.Owner().ToWorld(part.Centre) - Axis::Up * 0.6f);
            return !obstacle;
        }));
        EXPECT_TRUE(Settings::IsGameplay());
    } else {
        EXPECT_TRUE(Await([&] { return !obstacle; }));
        EXPECT_EQ(bubbles(), withBubble - 1);
    }
    EXPECT_EQ(std::ranges::count(all, nullptr), 1);
    Meet();
}

TEST_F(MatchTest, TheOpponentsCopyStandsRunsAndClimbsWithItsOwner) {
    Open();
    Pair(IsFirst());
    Start();
    const Animator& copy = *Opponent()->GetInChildren<Animator>();
    RunFrames(20);
    Meet();
    EXPECT_LT(Opponent()->Position().x, -3);
    // It stands where the toy stands, and fades with its name tag, which would cross the toy.
    EXPECT_GT(VisibleShare(*Camera::Main(), Avatar()), 0.9f);
    EXPECT_LT(Opponent()->GetInChildren<SkinnedMeshRenderer>()->Opacity, 1);
    EXPECT_LT(Opponent()->Child("NameTag")->Get<Renderer>()->Opacity, 1);
    EXPECT_TRUE(copy.GetBool(PlayerMovement::HashGrounded));
    Meet();

    if (IsFirst()) {
        RunTo(-2);
        PlayerMovement& own = *Avatar().Get<PlayerMovement>();
        const Animator& body = *Avatar().Get<Animator>();
        own.Climb();
        EXPECT_TRUE(RunUntil([&] { return body.ApplyRootMotion; }));
        EXPECT_TRUE(RunUntil([&] { return !body.ApplyRootMotion && own.IsGrounded(); }));
        // Positions may be dropped on the way, so the owner goes on sending them, as a player's game would, until
        // its copy stands where it stands.
        MeetInGameTime = true;
        Meet(std::to_string(Avatar().Position().x));
        Meet();
        MeetInGameTime = false;
    } else {
        ASSERT_TRUE(Await([&] { return copy.Owner().Get<ObstaclesVs::PlayerMovement>()->IsRootMotion; }));
        RunFrames(3);
        EXPECT_TRUE(copy.GetBool(PlayerMovement::HashRunning));
        EXPECT_TRUE(copy.IsInState(PlayerMovement::HashClimb));
        EXPECT_FALSE(copy.GetBool(PlayerMovement::HashGrounded));
        const float stands = std::stof(Meet());
        EXPECT_TRUE(RunUntilReally(
            [&] {
                return copy.GetBool(PlayerMovement::HashGrounded) && !copy.GetBool(PlayerMovement::HashRunning) &&
                       std::abs(Opponent()->Position().x - stands) < 0.1f;
            },
            Patience));
        Meet();
    }
    Meet();

    // The copy's name tag fades out as the eye comes up to it, instead of filling the screen.
    SceneObject& eye = Camera::Main()->Owner();
    ASSERT_TRUE(eye.Get<PlayerCamera>());
    eye.Get<PlayerCamera>()->SetEnabled(false);
    const SceneObject& tag = *Opponent()->Child("NameTag");
    const auto alphaSeenFrom = [&](float metres) {
        eye.SetPosition(tag.Position() + Vector3{-metres, 0, 0});
        RunFrames(1);
        return tag.Get<CanvasGroup>()->Alpha;
    };
    EXPECT_TRUE(tag.IsActive());
    EXPECT_EQ(alphaSeenFrom(6), 1);
    const float halfWay = alphaSeenFrom(3.25f);
    EXPECT_GT(halfWay, 0);
    EXPECT_LT(halfWay, 1);
    EXPECT_EQ(alphaSeenFrom(1), 0);
}

NAMED_ENUM(Stage, Searching, Matched, Running, Fallen, Result);

/// The first game is the one that is left to cope.
class BrokenMatchTest : public TwoGamesTest, public testing::WithParamInterface<Stage> {
protected:
    void PlayUpToStage(bool asMaster, int anteId) {
        Pair(asMaster, anteId);
        if (GetParam() >= Stage::Running) {
            Start();
            // What a break costs turns on the stakes that each game knows of, so both are told before it comes.
            ASSERT_TRUE(Await([] { return Scene::Find<Versus>()->StakesAreKnown(); }));
            Meet();
        }
        if (GetParam() >= Stage::Fallen)
            Fall(IsFirst());
        if (GetParam() == Stage::Result) {
            Player::ForceKnockout("Test");
            ASSERT_TRUE(Await([] { return FindUi("VsResultMenu") != nullptr; }));
        }
    }
};

TEST_P(BrokenMatchTest, TheOpponentIsKilled) {
    Open();
    if (!IsFirst())
        Multiplayer::BackgroundTimeout = 4;
    Meet();
    if (GetParam() != Stage::Searching)
        PlayUpToStage(GetParam() == Stage::Running ? IsFirst() : !IsFirst(), 1);
    else if (!IsFirst())
        Search(1);
    KillSecond();

    // The relay has yet to notice, and so sends this player into the dead one's room.
    if (GetParam() == Stage::Searching)
        Search(1);
    ASSERT_TRUE(Await([] { return Multiplayer::OtherPlayers().empty(); }));
    if (GetParam() <= Stage::Matched)
        ExpectError();
    else if (GetParam() == Stage::Result)
        ExpectResult("VsDraw", Purse);
    else
        ExpectResult("VsWin", Purse + 150);
}

TEST_P(BrokenMatchTest, TheRelayIsKilled) {
    Open();
    // A match for nothing must end too.
    const int anteId = GetParam() == Stage::Running ? 0 : 1;
    if (GetParam() != Stage::Searching)
        PlayUpToStage(IsFirst(), anteId);
    else if (IsFirst())
        Search(anteId);
    Meet();
    if (IsFirst())
        Relay.Kill();
    else if (GetParam() == Stage::Searching)
        ChooseStake(anteId);

    ASSERT_TRUE(Await([] { return !Multiplayer::IsConnected(); }));
    if (GetParam() <= Stage::Matched) {
        ExpectError();
        EXPECT_FALSE(TakeErrors().empty());
    } else if (GetParam() == Stage::Result) {
        ExpectResult("VsDraw", Purse);
    } else {
        ExpectResult("VsLose", Purse - Versus::Antes[anteId]);
    }
}

INSTANTIATE_TEST_SUITE_P(AtEveryStage, BrokenMatchTest, testing::ValuesIn(EnumValues<Stage>()),
                         [](const auto& stage) { return ToString(stage.param); });

} // namespace
