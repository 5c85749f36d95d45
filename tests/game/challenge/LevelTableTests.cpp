/*
 * Checks the whole campaign table against the rule book without running the game.
 */
#include "game/challenge/Challenge.h"
#include "levels/CampaignRules.h"
#include "levels/RuleBook.h"

#include <gmock/gmock.h>

namespace {

// A distance above zero means the rule is not met, so an empty result means that every rule holds.
std::vector<std::string> BrokenRules(const Campaign& campaign) {
    std::vector<std::string> broken;
    for (const Rule& rule : CampaignRules())
        if (const Tally tally(rule, campaign); tally.Distance() > 0)
            broken.push_back(tally.Describe());
    return broken;
}

TEST(LevelTableTest, TablesObeyEveryRule) {
    Challenge::Init();
    ASSERT_EQ(Challenge::Levels().size(), 1250u);

    const Campaign handMade = HandMadeLevels();
    // Starts with one empty entry, so that an index equals its level number and level 1 sits at
    // index 1.
    Campaign campaign(1);
    for (const CL& level : Challenge::Levels()) {
        const int number = int(campaign.size());
        SCOPED_TRACE(number);
        // Leaves off the last chunk, which is the goal and not an obstacle.
        const Obstacles& chunks = campaign.emplace_back(level.Chunks.begin(), level.Chunks.end() - 1);
        EXPECT_EQ(level.Milestone, number % 10 == 0);
        EXPECT_TRUE(level.Chunks.back() == CC(ChunkRsc::ChallengeWin, Diff::Easy));
        // An empty entry means the level was not made by hand, so there is nothing to compare.
        EXPECT_TRUE(handMade[number].empty() || handMade[number] == chunks);
        for (const CC& chunk : chunks)
            EXPECT_THAT(ObstacleKinds(), testing::Contains(chunk.Rsc));
    }
    EXPECT_THAT(BrokenRules(campaign), testing::IsEmpty());

    // The rules do notice a slip.
    campaign[600].front().Dif = Diff::Hard;
    // Proves that the empty result above was not due to rules that never fail.
    EXPECT_THAT(BrokenRules(campaign), testing::Contains(testing::HasSubstr("Hard chunks")));
}

} // namespace
