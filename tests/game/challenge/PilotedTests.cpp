/*
 * Lets a pilot play the real campaign and checks what a player would see and earn. A spectator
 * component listens to the challenge events and records banners and rewards while the pilot wins
 * levels, and the cases compare those records with the full expected lists. Progress is also read
 * back after an engine restart.
 */
#include "BrambleFramework/crypto/SecurePrefs.h"
#include "BrambleFramework/localisation/LocText.h"
#include "engine/physics/Collider.h"
#include "engine/ui/graphics/Text.h"
#include "game/challenge/Challenge.h"
#include "game/challenge/ChallengeMenu.h"
#include "game/foundation/Keys.h"
#include "game/foundation/currency/Coins.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/triggers/DamageTrigger.h"
#include "piloting/Pilot.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

namespace {

/// Notes each banner as it goes up, and the coins gained between a goal and the start of the next level.
class Spectator : public Component {
public:
    std::vector<std::string> Banners;
    std::vector<int> Rewards;

protected:
    void OnEnable() override { Listen(EventManager::OnChallenge, &Spectator::OnChallenge); }

private:
    void OnChallenge(const ChallengeEventArgs& e) {
        // A banner must already exist when the event arrives, as there is no check for an empty
        // list.
        const ChallengeMenu& banner = *Scene::FindAll<ChallengeMenu>().back();
        Banners.push_back(Shown(*banner.TxtLevel) + " " + Shown(*banner.TxtStatus));
        // The coins are noted at the goal, and the gain is taken when the next level starts. The
        // first start has no goal before it and records nothing, so 13 starts give 12 rewards.
        if (e.Type == Chal::Complete)
            CoinsAtGoal = Coins::Total;
        else if (CoinsAtGoal)
            Rewards.push_back((Coins::Total - *CoinsAtGoal) / Coins::Mult());
    }

    static std::string Shown(const LocText& label) { return label.Owner().Get<Text>()->Value; }

    std::optional<int> CoinsAtGoal;
};

class PilotedTest : public GameTest {
protected:
    Pilot& BoardCampaign() {
        Boot();
        ChooseMode(GameMode::Challenge);
        return Pilot::Board(*Engine);
    }
};

TEST_F(PilotedTest, TwelveLevelsAreWonInOneRunAndStayWon) {
    Pilot& pilot = BoardCampaign();
    // Spawned before the run starts, or the banner of level 1 would be missed.
    const auto& spectator = Spawn<Spectator>();
    ASSERT_TRUE(pilot.StartRun());
    ASSERT_TRUE(pilot.WinLevelsUpTo(12));

    std::vector<std::string> banners;
    for (int level = 1; level <= 12; ++level)
        for (const char* status : {"Go for it!", "You did it!"})
            banners.push_back(Format("Level {0} {1}", level, status));
    banners.emplace_back("Level 13 Go for it!");
    EXPECT_EQ(spectator.Banners, banners);
    // The tenth level pays 25 and the others 5.
    EXPECT_EQ(spectator.Rewards, (std::vector{5, 5, 5, 5, 5, 5, 5, 5, 5, 25, 5, 5}));

    StopEngine();
    StartEngine();
    Challenge::Init();
    // Twelve levels are won, and the text names the one now due.
    EXPECT_EQ(Challenge::GetProgress(), "13/1250");
}

TEST_F(PilotedTest, TheLastLevelEndsTheCampaignAndPlayThenRefuses) {
    // Saved before the game boots, so that it starts with a single level left.
    SecurePrefs::SetInt(Keys::Challenge, 1249);
    Pilot& pilot = BoardCampaign();
    ASSERT_TRUE(pilot.StartRun());
    ASSERT_TRUE(pilot.WinLevelsUpTo(1250));
    Release();
    EndRun();
    Restart();

    // Both spies are created after the finished run, so they count only what the tap causes.
    const EventSpy messages(EventManager::OnModalMsg);
    const EventSpy runs(EventManager::OnPrePlay);
    Tap("BtnPlay");
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Body, "ChEnd");
    EXPECT_EQ(runs.Count(), 0);
}

TEST_F(PilotedTest, ThePilotFindsNoWayThroughAWallAndItsAttemptsLeaveNoTrace) {
    Pilot& pilot = BoardCampaign();
    ASSERT_TRUE(pilot.StartRun());
    auto& wall = Spawn<BoxCollider>("Wall");
    wall.Size = {0.5f, 10, 10};
    // Half a unit thick, the wall spans 1.25 to 1.75 units beyond the start, and it reaches 5
    // units to each side and upwards, leaving no gap.
    wall.Owner().SetPosition(Player::StartPos + Vector3{1.5f, 0, 0});
    wall.IsTrigger = true;
    wall.Owner().Add<DamageTrigger>();

    EXPECT_TRUE(pilot.WouldFallBlindly());
    EXPECT_FALSE(pilot.PassChunk());
    wall.Owner().Destroy();
    // Passing now shows that the failed attempts did not change the run they started from.
    EXPECT_TRUE(pilot.PassChunk());
}

} // namespace
