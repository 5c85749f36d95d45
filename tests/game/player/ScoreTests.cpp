/*
 * Checks the score panel against an avatar that is placed at chosen distances instead of running
 * there. The fixture builds a new panel for a run, fires a knockout or revive, and compares the
 * shown text, the score event and the stored best. The best outlives a run, so the order of the
 * runs matters.
 */
#include "BrambleFramework/localisation/LocText.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "game/gameplay/score/Score.h"
#include "game/gameplay/score/Score3d.h"
#include "game/player/PlayerTest.h"

namespace {

void BuildScorePanel(SceneObject& root) {
    root.Add<Text>();
    auto& score = root.Add<Score>();
    score.TopLeftTween = root.Add<TweenCollection>();
    SceneObject& best = root.AddChild("Best");
    score.TxtHighScore = best.Add<Text>();
    score.LocHighScore = best.Add<LocText>("HighScore");
    // The marker's own height of 5 is replaced when it is placed on the ground, while its sideways
    // offset of 1 is kept: the test finds it at (40, 0, 1).
    score.PfbScore3d = Template::Make("Marker", [](SceneObject& marker) {
        marker.SetLocalPosition({0, 5, 1});
        marker.Add<Score3d>().TxtScore = marker.Add<Text>();
    });
}

class ScoreTest : public PlayerTest {
protected:
    // Hides the fixture's StartRun. From the second run on it first ends the old run and removes
    // its panel, so that two panels never listen to the same events. The mode is set before the
    // run starts.
    void StartRun(GameMode mode) {
        if (Panel) {
            EventManager::FireRestart();
            Panel->Owner().Destroy();
            RunFrames();
        }
        Settings::Mode = mode;
        PlayerTest::StartRun();
        Panel = Template("Score", BuildScorePanel).InstantiateAs<Score>();
        RunFrames();
    }

    const std::string& Shown() const { return Panel->Owner().Get<Text>()->Value; }

    Ref<Score> Panel;
};

} // namespace

TEST_F(ScoreTest, EachModeKeepsItsBestAndEveryKnockoutIsReported) {
    struct Run {
        GameMode Mode;
        float Distance;
        int BestAfter;
    };
    EventSpy scores(EventManager::OnScore);
    // The runs build on each other. 57.9 is cut to 57 and 20 does not lower it, Royale keeps a
    // best of its own, and Challenge shows the 57 from Endless without raising it. The last run of
    // 900 is still reported as a score but leaves the best at 57.
    for (const auto [mode, distance, bestAfter] : {Run{GameMode::Endless, 57.9f, 57},
                                                   {GameMode::Endless, 20, 57},
                                                   {GameMode::Royale, 12.5f, 12},
                                                   {GameMode::Challenge, 80, 57},
                                                   {GameMode::Endless, 900, 57}}) {
        StartRun(mode);
        EXPECT_EQ(Shown(), "0");
        PutAt(distance);
        EventManager::FireKnockout();
        EXPECT_EQ(scores.Last().Score, int(distance));
        EXPECT_NEAR(scores.Last().ScoreReal, distance, 0.001f);
        EXPECT_EQ(Score::GetHighScore(), bestAfter) << distance;
    }
}

TEST_F(ScoreTest, TheOldBestIsMarkedOnTheGroundAheadAndAReviveResumesTheCount) {
    Score::SaveHighScore(40);
    StartRun(GameMode::Endless);
    // The best of 40 is still 23.5 ahead here and unmarked. At 17.5 it is 22.5 ahead and the
    // marker exists.
    PutAt(16.5f);
    EXPECT_FALSE(Scene::FindNamed("Marker"));
    PutAt(17.5f);
    const Ref<SceneObject> marker = Scene::FindNamed("Marker");
    ASSERT_TRUE(marker);
    EXPECT_LT(distance(marker->Position(), Vector3(40, 0, 1)), 0.01f);

    EventManager::FireKnockout();
    // Moving after the knockout must not change the score: it stays at 17 until the revive, then
    // follows the avatar to 5.
    PutAt(5.5f);
    EXPECT_EQ(Shown(), "17");
    EXPECT_THAT(Panel->TxtHighScore->Value, testing::HasSubstr("40"));
    EventManager::FireRevive();
    RunFrames();
    EXPECT_EQ(Shown(), "5");
    EXPECT_FALSE(Panel->TxtHighScore->Owner().IsActive());

    Score::SaveHighScore(9);
    StartRun(GameMode::Endless);
    RunFrames(2);
    // Also shows that the marker for 40 did not survive into this run.
    EXPECT_FALSE(Scene::FindNamed("Marker"));
}
