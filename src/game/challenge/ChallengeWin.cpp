/*
 * Picks the reward for the current level number and spawns five of it.
 */
#include "game/challenge/ChallengeWin.h"

#include "game/challenge/Challenge.h"
#include "game/gameplay/course/spawning/SpawnPickup.h"

namespace {

constexpr int RewardCount = 5;
constexpr int ShieldMilestone = 50;

PickupRsc RewardOf(int level) {
    // Tested first, because multiples of 50 are also multiples of 10: 50 gives a shield, 20 a mega
    // coin and 21 a coin.
    if (level % ShieldMilestone == 0)
        return PickupRsc::Shield;
    return level % Challenge::Milestone == 0 ? PickupRsc::MegaCoin : PickupRsc::Coin;
}

} // namespace

void ChallengeWin::SetReward() {
    SpnPickup->SetRsc(RewardOf(Challenge::GetLogicalLevel()));
    SpnPickup->Activate(RewardCount, RewardCount, {.X = true}, {});
}
