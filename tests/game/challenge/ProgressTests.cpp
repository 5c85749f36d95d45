/*
 * Checks how the campaign hands out chunks and keeps its progress, without playing the course.
 * Chunks are requested ahead of the player, so the streaming position and the number of levels won
 * move separately. A restart brings the two together again.
 */
#include "BrambleFramework/crypto/SecurePrefs.h"
#include "game/challenge/Challenge.h"
#include "game/foundation/Keys.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

using enum ChunkRsc;
using testing::ElementsAre;

namespace {

class ProgressTest : public GameTest {
protected:
    void StartWithLevelsWon(int won) {
        Prefs::SetInt(Keys::Mode, int(GameMode::Challenge));
        // Must be saved before StartUp, which reads it.
        SecurePrefs::SetInt(Keys::Challenge, won);
        StartUp();
    }

    static std::vector<ChunkRsc> Request(int count) {
        std::vector<ChunkRsc> chunks;
        while (count-- > 0)
            chunks.push_back(ChunkEventArgs(0).Chunk);
        return chunks;
    }
};

TEST_F(ProgressTest, LevelsStreamBackToBackAndRestartAtTheFirstUnbeaten) {
    StartWithLevelsWon(8);
    const EventSpy events(EventManager::OnChallenge);
    EXPECT_FALSE(ChunkEventArgs(1).Override);
    EXPECT_THAT(Request(4), ElementsAre(PendulumRun, ChallengeWin, Dreadmill, SuckerPunch));

    Challenge::LevelStart();
    Challenge::LevelCompleted();
    ASSERT_EQ(events.Count(), 2);
    EXPECT_EQ(events.Last().Type, Chal::Complete);
    EXPECT_EQ(events.Last().LogicalLevelId, 9);
    EXPECT_EQ(SecurePrefs::GetInt(Keys::Challenge), 9);
    EXPECT_EQ(Challenge::GetProgress(), "10/1250");

    EventManager::FireRestart();
    // Dreadmill was already handed out above, but level 10 is not won yet, so the restart goes
    // back to its first chunk.
    EXPECT_THAT(Request(1), ElementsAre(Dreadmill));
}

TEST_F(ProgressTest, OtherModesLeaveTheCampaignAlone) {
    // A stored count below zero must not reach in front of the table.
    StartWithLevelsWon(-5);
    const EventSpy events(EventManager::OnChallenge);
    EventManager::FireMode(ModeEventArgs(GameMode::Endless));
    EventManager::FireGame();
    EXPECT_THAT(Request(1), ElementsAre(ErrorNotSet));
    EXPECT_EQ(events.Count(), 0);
    // The request made in the other mode took nothing from the campaign.
    EXPECT_EQ(Challenge::NextChunk(), Dreadmill);
}

TEST_F(ProgressTest, CampaignEndsWhenTheCursorPassesTheLastGoal) {
    StartWithLevelsWon(1249);
    EXPECT_EQ(Challenge::CurrDiff(), Diff::Hard);
    EXPECT_EQ(Request(7).back(), ChallengeWin);
    // The last goal has been handed out but not reached, and only reaching it completes the
    // campaign. Until then further requests repeat the goal.
    EXPECT_FALSE(Challenge::Completed());
    EXPECT_THAT(Request(2), ElementsAre(ChallengeWin, ChallengeWin));
    EXPECT_EQ(Challenge::CurrDiff(), Diff::Med);

    Challenge::LevelCompleted();
    EventManager::FireRestart();
    EXPECT_TRUE(Challenge::Completed());
    // Stays at the number of levels instead of naming a level 1251.
    EXPECT_EQ(Challenge::GetProgress(), "1250/1250");
}

TEST_F(ProgressTest, CloudProgressOnlyRaisesAndWaitsForTheRestart) {
    StartWithLevelsWon(25);
    Challenge::Merge(10);
    EXPECT_EQ(Challenge::ChallengeId(), 25);
    Challenge::Merge(2000);
    // 2000 is capped at the number of levels, while the lower 10 above changed nothing.
    EXPECT_EQ(Challenge::ChallengeId(), 1250);
    EXPECT_FALSE(Challenge::Completed());
    EXPECT_EQ(SecurePrefs::GetInt(Keys::Challenge), 25);
}

} // namespace
