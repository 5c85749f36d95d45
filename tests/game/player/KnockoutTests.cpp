/*
 * Drives the game from a knockout through to the revive decision by firing events and calling
 * static methods directly, then reads the outcome from event spies, scene positions and static
 * state such as Shields::Total. StartRun comes before the code that reaches for Avatar, because it
 * creates the avatar and puts it in a running game. Slow motion, the ragdoll, the offer of a
 * revive and the menu are checked separately, so a failure points at one stage. Settings, stock
 * and statistics are static, so looping tests set the values they depend on again at the start of
 * a pass.
 */
#include "BrambleFramework/time/TimeScale.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/core/Time.h"
#include "game/foundation/Stats.h"
#include "game/foundation/currency/Shields.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/knockout/KnockoutCamera.h"
#include "game/gameplay/knockout/Revive.h"
#include "game/gameplay/knockout/ReviveMenu.h"
#include "game/gameplay/knockout/Sightline.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerShield.h"
#include "game/player/PlayerTest.h"

namespace {

using KnockoutTest = PlayerTest;

// Gives ReviveMenu the components and buttons its tests touch. The closing fade takes 0.3 s and
// its OutEvent is bound to Deactivate, so tests have to let more than that pass before they expect
// the menu to be gone.
void BuildReviveMenu(SceneObject& root) {
    root.Add<AudioSource>();
    auto& menu = root.Add<ReviveMenu>();
    menu.BtnAd = root.AddChild("BtnAd").Add<Button>();
    menu.BtnShield = root.AddChild("BtnShield").Add<Button>();
    menu.EvtBack.Add(menu, &ReviveMenu::Decline);
    auto& tweens = root.Add<TweenCollection>();
    tweens.OutAlpha.Set(1, 0).Over(0.3f);
    tweens.OutEvent.Add(menu, &ReviveMenu::Deactivate);
}

} // namespace

TEST_F(KnockoutTest, AShieldTakesOneHitButNotAForcedKnockout) {
    EventSpy knockouts(EventManager::OnKnockoutDetailed);
    EventSpy consumed(EventManager::OnShieldConsumed);
    // Called before an avatar exists. The spy is already listening, so the count of 1 at the end
    // also proves that this call raises no knockout.
    Player::ForceKnockout("VsTimer");
    StartRun();
    auto& shield = *Avatar->Get<PlayerShield>();
    EventManager::FireShield(ShieldEventArgs(true));
    // The repeat checks that a shield which is already up gains no second bubble effect.
    EventManager::FireShield(ShieldEventArgs(true));
    EXPECT_EQ(CountEffects("Shield"), 1);

    // Puts the avatar off the centre line, because losing a shield has to bring z back from 0.7 to
    // exactly 0 within three frames.
    Avatar->SetPosition({0, 0, 0.7f});
    shield.Consume(true);
    EXPECT_FALSE(shield.ShieldActive());
    EXPECT_TRUE(consumed.Last().PlayerSurivved);
    RunFrames(3);
    EXPECT_EQ(Avatar->Position().z, 0);

    shield.Activate();
    // A forced knockout goes through even though a shield has just been activated, and the event
    // reports that the player did not survive. The second call must be ignored: the count stays at
    // 1 and the source stays that of the first, in lower case.
    Player::ForceKnockout("VsTimer");
    Player::ForceKnockout("VsDiscon");
    EXPECT_FALSE(consumed.Last().PlayerSurivved);
    EXPECT_EQ(knockouts.Count(), 1);
    EXPECT_EQ(knockouts.Last().Source, "vstimer");
}

TEST_F(KnockoutTest, ARagdollFliesAloneAndAReviveStandsItUpAtTheMarkerEvenFromAClimb) {
    Spawn<Revive>();
    StartRun();
    // Leaves as much state behind as possible for the revive to clear: input held, a sidestep run
    // type, and a climb cut off 0.3 s into its 0.8 s clip, while the body is still kinematic.
    Hold();
    Movement().SetRunType(RunType::Sidestep);
    Movement().Climb();
    RunSeconds(0.3);
    Player::ForceKnockout("Test");
    Ragdoll().AddForce({250, 250, 0});
    RunFrames(2);
    // From here the avatar's own object must not move at all, while the hips travel more than 1
    // unit along x. The comparison at the end of the two seconds is therefore exact.
    const Vector3 fell = Avatar->Position();
    RunSeconds(2);
    EXPECT_EQ(Avatar->Position(), fell);
    EXPECT_GT(Ragdoll().GetRagdollRoot()->Position().x, fell.x + 1);
    EXPECT_EQ(CountEffects("Dizzy"), 1);

    Revive::Pos = {20, 0, 0};
    EventManager::FireTeleport();
    EventSpy revives(EventManager::OnRevive);
    // Together with the wait below, this pins the revive to between 1.1 and 1.3 s after the
    // teleport event. Until then the avatar stays a ragdoll.
    RunSeconds(1.1);
    EXPECT_TRUE(Ragdoll().IsRagdolled());
    ASSERT_TRUE(RunUntil([&] { return revives.Count() == 1; }, 0.2));
    EXPECT_EQ(CountEffects("Dizzy"), 0);
    EXPECT_EQ(CountEffects("Teleport"), 2);

    RunSeconds(1);
    // Input has been held since before the climb, so the avatar runs on as soon as it stands: 20
    // plus one second at 3 units per second is 23.
    EXPECT_NEAR(X(), 23, 0.2f);
    EXPECT_FALSE(Avatar->Get<RigidBody>()->IsKinematic());
    // The hips have to return to the height of 0.5 at which BuildAvatar placed them, or the next
    // ragdoll would start from a displaced pose.
    EXPECT_EQ(Ragdoll().GetRagdollRoot()->LocalPosition(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(Avatar->Get<Animator>()->GetInteger(PlayerMovement::HashRunType), 0);
}

TEST_F(KnockoutTest, SlowMotionEndsByTimeRestOrSkipAndTheDecisionFollows) {
    // One way for slow motion to end, with its length in unscaled seconds. A threshold of 0 lets
    // it run to the 3 s limit, 100 lets the ragdoll count as still so that it ends after 0.75 s,
    // and a skip ends it almost at once.
    struct Case {
        GameMode Mode;
        float StillThreshold;
        bool Skip;
        double Lasts;
    };
    // One camera serves all four cases, so state left over from one knockout would show up in the
    // next.
    auto& camera = Spawn<Camera>().Owner().Add<KnockoutCamera>();
    for (const auto [mode, stillThreshold, skip, lasts] : {Case{GameMode::Endless, 0, true, 0.02},
                                                           {GameMode::Endless, 0, false, 3},
                                                           {GameMode::Royale, 100, false, 0.75},
                                                           {GameMode::Versus, 100, false, 0.75}}) {
        EventSpy speeds(EventManager::OnTimeScale);
        EventSpy gameOvers(EventManager::OnGameOver);
        Settings::Mode = mode;
        camera.StillThreshold = stillThreshold;
        StartRun();
        // Measured on the unscaled clock, since game time runs at half speed during the wait.
        const double start = Time::UnscaledNow();
        EventManager::FireKnockout();
        EXPECT_EQ(TimeScale::Get(), 0.5f);
        if (skip)
            camera.Skip();
        // The first time scale event is the drop to 0.5 and the second is the return to 1.
        ASSERT_TRUE(RunUntil([&] { return speeds.Count() == 2; }));
        EXPECT_NEAR(Time::UnscaledNow() - start, lasts, 0.05);
        EXPECT_EQ(TimeScale::Get(), 1);

        // The decision has to fall between 0.45 and 0.55 s after normal speed returns. Versus
        // raises no game over here.
        RunSeconds(0.45);
        EXPECT_EQ(gameOvers.Count(), 0);
        RunSeconds(0.1);
        EXPECT_EQ(gameOvers.Count(), mode == GameMode::Versus ? 0 : 1);
        camera.Skip(); // Too late, and must not carry over to the next knockout.
        // Removes the avatar, so that StartRun in the next pass begins with a fresh one.
        EventManager::FireRestart();
        RunFrames();
    }
}

TEST_F(KnockoutTest, AboutOneKnockoutInThreeIsOfferedAReviveIfEveryRuleAllows) {
    // Sets up a state in which a revive may be offered, applies one change, and counts the offers
    // in 900 draws. Resetting on entry keeps a change from leaking into the next call. A chance of
    // one in three gives about 300, and 50 is some three and a half standard deviations for
    // independent draws.
    const auto offers = [](const auto& change) {
        Revive::Claims = 0;
        Stats::LastRun = 31;
        Stats::TotalKO = 4;
        Shields::Total = 1;
        Settings::Mode = GameMode::Endless;
        change();
        int count = 0;
        for (int i = 0; i < 900; ++i)
            count += Revive::IsAvailable();
        return count;
    };
    for (const GameMode mode : {GameMode::Endless, GameMode::Scream, GameMode::Challenge})
        EXPECT_NEAR(offers([=] { Settings::Mode = mode; }), 300, 50);
    for (const GameMode mode : {GameMode::Versus, GameMode::Royale})
        EXPECT_EQ(offers([=] { Settings::Mode = mode; }), 0);
    // These four changes move one value a single step over its limit: one claim already made, a
    // last run of 30 instead of 31, three knockouts instead of four, no shield instead of one.
    // Each of them must bring the offers down to none.
    EXPECT_EQ(offers([] { Revive::Claims = 1; }), 0);
    EXPECT_EQ(offers([] { Stats::LastRun = 30; }), 0);
    EXPECT_EQ(offers([] { Stats::TotalKO = 3; }), 0);
    EXPECT_EQ(offers([] { Shields::Total = 0; }), 0);
}

TEST_F(KnockoutTest, TheReviveScreenTakesOnePaymentAndEndsOnceHoweverItIsPressed) {
    using Press = void (ReviveMenu::*)();
    constexpr Press Pay = &ReviveMenu::PayShield, Ad = &ReviveMenu::PayAd, Decline = &ReviveMenu::Decline,
                    Close = &ReviveMenu::Deactivate;
    // Revives is 0 or 1 and also fixes the rest: that many shields spent, rewards and teleports,
    // and 1 - Revives game overs.
    struct Case {
        int Stock;
        std::vector<Press> Presses;
        int Revives;
    };
    // The first press that counts decides. With {Pay, Pay, Ad, Decline} the stock goes from 3 to 2
    // and there is no game over, while {Close, Pay} has already ended the run, so the payment is
    // refused and the stock stays at 3.
    for (const Case& test : {Case{3, {Pay, Pay, Ad, Decline}, 1},
                             {3, {Pay, Close, Close}, 1},
                             {3, {Decline, Pay, Decline}, 0},
                             {3, {Close, Pay}, 0},
                             {0, {Pay, Decline}, 0}}) {
        EventSpy rewards(EventManager::OnReward);
        EventSpy teleports(EventManager::OnTeleport);
        EventSpy gameOvers(EventManager::OnGameOver);
        Shields::Total = test.Stock;
        const Ref<ReviveMenu> menu = Template("ReviveMenu", BuildReviveMenu).InstantiateAs<ReviveMenu>();
        EXPECT_EQ(menu->BtnShield->Interactable, test.Stock > 0);
        RunFrames();
        // Calls the methods directly and so bypasses the disabled button. With a stock of 0,
        // PayShield itself has to refuse.
        for (const Press press : test.Presses)
            (*menu.*press)();
        // A video that finishes late must not add a second reward, nor revive a player who has
        // declined.
        EventManager::FireVideoEnd(VideoEndEventArgs(VideoResult::Succeeded));
        RunSeconds(1);

        EXPECT_FALSE(menu);
        EXPECT_EQ(Shields::Total, test.Stock - test.Revives);
        EXPECT_EQ(rewards.Count(), test.Revives);
        EXPECT_EQ(teleports.Count(), test.Revives);
        EXPECT_EQ(gameOvers.Count(), 1 - test.Revives);
    }
}

TEST_F(KnockoutTest, TheCameraKeepsItsOffsetUnlessSomethingHidesTheRagdoll) {
    auto& camera = Spawn<Camera>().Owner().Add<KnockoutCamera>();
    const auto hips = [] { return Scene::FindWithTag(Tags::RagdollRoot)->Position(); };
    const auto away = [&] { return camera.Owner().Position() - hips(); };
    // Places a sphere 60% of the way from the hips to the camera, which blocks the line between
    // them. Two frames are enough for the camera to notice, but not to get clear.
    const auto hide = [&] {
        SceneObject& screen = SceneObject::Create("Screen");
        screen.SetPosition(hips() + away() * 0.6f);
        screen.Add<SphereCollider>().Radius = 0.7f;
        RunFrames(2);
    };
    StartRun();
    EventManager::FireKnockout();
    EXPECT_LT(distance(away(), camera.Offset), 0.001f);

    RunSeconds(4);
    hide();
    EXPECT_FALSE(Sightline::IsClear(hips(), away())) << "It swings round, and does not jump.";
    RunSeconds(1);
    EXPECT_TRUE(Sightline::IsClear(hips(), away()));
    EXPECT_GT(away().y, 0);
}
