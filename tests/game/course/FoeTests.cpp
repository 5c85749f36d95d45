/*
 * Checks when the foe comes for a standing player, how its shots meet the shield, and how moving
 * keeps it away. The fixture starts the game with one avatar at x 5, and the tests then measure
 * game time until objects with the names of its stub prefabs appear. Knockouts are counted by a
 * spy that the fixture holds.
 */
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "game/course/CourseTest.h"
#include "game/gameplay/foe/Foe.h"
#include "game/gameplay/foe/FoeCamera.h"
#include "game/gameplay/foe/FoeManager.h"
#include "game/gameplay/player/PlayerShield.h"
#include "game/gameplay/player/TutorialMove.h"

namespace {

class FoeTest : public CourseTest {
protected:
    void SetUp() override {
        CourseTest::SetUp();
        Define(PropRsc::Foe, [](SceneObject& root) {
            root.Add<LineRenderer>().SetEnabled(false);
            auto& foe = root.Add<Foe>();
            foe.RscMesh = PropRsc::Foe;
            foe.PfbCharge = Template::Make("Charge", [](SceneObject& charge) { charge.Add<ParticleSystem>(); });
            foe.PfbExplode = Template::Make("Blast", [](SceneObject&) {});
        });
        Spawn<FoeManager>();
        View = &Spawn<Camera>();
        View->Owner().Add<FoeCamera>();
        Runner = &Avatar({5, 0, 0});
        // Half a second lets the avatar settle first. No frame runs between FireGame and the test
        // body, so the first wait of a test starts with the game.
        RunSeconds(0.5);
        EventManager::FireGame();
    }

    /// The seconds until there are `count` objects of that name.
    double TimeUntil(std::string_view name, std::size_t count = 1) {
        // Each call measures from its own start, so waits in a row add up. The count must match
        // exactly, which lets a count of 0 wait until the last such object is gone.
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return Named(name).size() == count; }, 20)) << name;
        return Time::Now() - start;
    }

    SceneObject* Runner = nullptr;
    Camera* View = nullptr;
    EventSpy<KnockoutEventArgs> Knockouts{EventManager::OnKnockoutDetailed};
};

} // namespace

TEST_F(FoeTest, IdlingNearTheStartIsSafeButForVersusAndScream) {
    // The border itself is spared: 1 is no danger yet, 1.1 is.
    EXPECT_FALSE(FoeManager::IsDangerZone(1));
    EXPECT_TRUE(FoeManager::IsDangerZone(1.1f));
    Settings::Mode = GameMode::Versus;
    EXPECT_TRUE(FoeManager::IsDangerZone(0));
    Settings::Mode = GameMode::Scream;
    EXPECT_FALSE(FoeManager::IsDangerZone(0));
    TutorialMove::IsMsgDone = true;
    EXPECT_TRUE(FoeManager::IsDangerZone(0));
}

TEST_F(FoeTest, ItComesForAPlayerWhoStandsAndShootsUntilTheBubbleIsGone) {
    Runner->Get<PlayerShield>()->Activate();
    // The bubble takes the first blast. The foe appears after about 4 s, charges at 7.9 s and hits
    // at about 11.15 s, counted from the start of the game.
    EXPECT_NEAR(TimeUntil("Foe"), 4, 0.05);
    EXPECT_NEAR(TimeUntil("Charge"), 3.9, 0.1);
    EXPECT_TRUE(View->IsEnabled());
    EXPECT_NEAR(TimeUntil("Blast"), 3.25, 0.05);
    EXPECT_FALSE(Runner->Get<PlayerShield>()->ShieldActive());
    EXPECT_EQ(Knockouts.Count(), 0);

    // The first blast object still exists, so the second shot shows as a count of 2.
    EXPECT_NEAR(TimeUntil("Blast", 2), 6.5, 0.1);
    EXPECT_EQ(Knockouts.Last().Source, "foe");
    EXPECT_FALSE(View->IsEnabled());
    EventManager::FireTeleport();
    RunFrames();
    EXPECT_TRUE(Named("Foe").empty() && Named("FoeAudExplode").empty());
}

TEST_F(FoeTest, MovingKeepsItAwayDodgesItsShotAndOutrunsIt) {
    for (int pause = 0; pause < 3; ++pause) {
        // 3.5 s falls short of the 4 s the foe needs, and a step of 0.01 restarts the wait.
        // Without that restart the 10.5 s in all would bring it.
        RunSeconds(3.5);
        RunTo(*Runner, Runner->Position().x + 0.01f);
    }
    EXPECT_TRUE(Named("Foe").empty());

    TimeUntil("Charge");
    // The rival is left at the spot the player now runs from, so the zero below also shows that a
    // blast there raises no knockout event.
    Avatar(Runner->Position(), Tags::PlrBot);
    RunTo(*Runner, Runner->Position().x + 1.5f);
    TimeUntil("Blast");
    EXPECT_EQ(Knockouts.Count(), 0);

    RunTo(*Runner, Runner->Position().x + 3);
    TimeUntil("Foe", 0);
    EXPECT_EQ(Knockouts.Count(), 0);
    EXPECT_TRUE(View->IsEnabled());
}
