/*
 * Plays campaign levels up to their goals and checks the banners, saved progress, rewards and game
 * over screen. RunLevel puts the campaign just before the wanted level and holds the input, and
 * the cases then wait for events instead of counting frames. Spies are created after the run has
 * started, so the opening banner of the first level is not among the events they count.
 */
#include "BrambleFramework/crypto/SecurePrefs.h"
#include "engine/ui/graphics/Text.h"
#include "game/challenge/Challenge.h"
#include "game/challenge/ChallengeProgress.h"
#include "game/foundation/Keys.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/currency/Shields.h"
#include "game/gameplay/course/LevelStream.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

namespace {

/// The real campaign, with plain track in place of its obstacles.
class GoalTest : public GameTest {
protected:
    void RunLevel(int level) {
        Boot();
        // Level 10 needs nine levels won. Merged progress only takes effect at a reset, so the
        // order of these two calls matters.
        Challenge::Merge(level - 1);
        Challenge::Reset();
        Scene::FindNamed("Course")->Get<LevelStream>()->ChunkDebug = ChunkRsc::Blank;
        StartRun(GameMode::Challenge);
        Hold();
    }

    static std::string TextOf(std::string_view name) {
        const SceneObject* object = FindUi(name);
        // An absent object reads as empty text, so a comparison with a real label fails cleanly
        // instead of crashing.
        return object ? object->Get<Text>()->Value : "";
    }

    static const Text* LevelLabel() {
        // Needs GameMenu to be up, since the result of the lookup is used directly. Only the label
        // inside it may be absent.
        const auto* label = FindUi("GameMenu")->GetInChildren<ChallengeProgress>();
        return label ? label->Owner().Get<Text>() : nullptr;
    }
};

// The rewards are base amounts; the test multiplies them by the current multipliers.
struct Goal {
    int Level;
    int Coins;
    int Shields;
};

class GoalRewardTest : public GoalTest, public testing::WithParamInterface<Goal> {};

TEST_P(GoalRewardTest, WinsTheLevelPaysItsRewardAndStartsTheNext) {
    const auto [level, coins, shields] = GetParam();
    RunLevel(level);
    EXPECT_EQ(TextOf("ChallengeMenu/TxtStatus"), "Go for it!");
    const int coinsBefore = Coins::Total, shieldsBefore = Shields::Total;

    EventSpy events(EventManager::OnChallenge);
    ASSERT_TRUE(RunUntil([&] { return events.Count() == 1; }, 120));
    RunFrames();
    EXPECT_EQ(TextOf("ChallengeMenu/TxtLevel"), Format("Level {0}", level));
    EXPECT_EQ(TextOf("ChallengeMenu/TxtStatus"), "You did it!");
    EXPECT_EQ(FindUi("ChallengeMenu/ImgHard")->Get<Graphic>()->IsEnabled(), level % 10 == 0);
    EXPECT_EQ(LevelLabel()->Value, Format("Level {0}", level));
    // Progress is already saved while the winning banner is showing, before the next level starts.
    EXPECT_EQ(SecurePrefs::GetInt(Keys::Challenge), level);

    ASSERT_TRUE(RunUntil([] { return !FindUi("ChallengeMenu"); }));
    // Still one event once the banner has gone, so the next level waits for it to close.
    EXPECT_EQ(events.Count(), 1) << "the two banners overlap";
    ASSERT_TRUE(RunUntil([&] { return events.Count() == 2; }));
    RunFrames();
    EXPECT_EQ(TextOf("ChallengeMenu/TxtLevel"), Format("Level {0}", level + 1));
    EXPECT_EQ(LevelLabel()->Value, Format("Level {0}", level + 1));
    EXPECT_EQ(Coins::Total - coinsBefore, coins * Coins::Mult());
    EXPECT_EQ(Shields::Total - shieldsBefore, shields * Shields::Mult());
}

// Level 10 pays the larger coin reward, level 50 pays shields in place of coins, and 1249 pays the
// ordinary 5 coins and is the last level with another after it.
INSTANTIATE_TEST_SUITE_P(Levels, GoalRewardTest, testing::Values(Goal{10, 25, 0}, Goal{50, 0, 5}, Goal{1249, 5, 0}),
                         [](const auto& info) { return std::to_string(info.param.Level); });

TEST_F(GoalTest, TheLastGoalEndsTheCampaignInsteadOfStartingALevel) {
    RunLevel(1250);
    EventSpy events(EventManager::OnChallenge);
    EventSpy knockouts(EventManager::OnKnockoutDetailed);
    ASSERT_TRUE(RunUntil([&] { return knockouts.Count() > 0; }, 120));
    EXPECT_EQ(knockouts.Last().Source, "challengeend");
    // A single event means the goal was reported and no further level was started.
    ASSERT_EQ(events.Count(), 1);
    EXPECT_EQ(events.Last().Type, Chal::Complete);
    EXPECT_TRUE(Challenge::Completed());
    Tap("KnockoutMenu/BtnSkip");
    ASSERT_TRUE(RunUntil([] { return FindUi("GameOverMenu"); }));
    EXPECT_FALSE(FindUi("GameOverMenu/PnlLevel")) << "no level was lost";
}

TEST_F(GoalTest, TheGameOverScreenNamesTheLevelThatWasLost) {
    RunLevel(7);
    RunSeconds(1);
    EndRun();
    EXPECT_EQ(TextOf("GameOverMenu/TxtLevel"), "Level 7");
}

TEST_F(GoalTest, OtherModesHaveNoLevelLabel) {
    StartRun(GameMode::Endless);
    EXPECT_EQ(LevelLabel(), nullptr);
    EndRun();
    EXPECT_TRUE(FindUi("GameOverMenu"));
    EXPECT_FALSE(FindUi("GameOverMenu/PnlLevel"));
}

} // namespace
