/*
 * Places a coin at the goal on creation; when the player gets in, fires all cannons at once, plays
 * the sound and reports the achievement.
 */
#include "game/gameplay/triggers/cheering/GoalTrigger.h"

#include "BrambleFramework/util/Loading.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/services/social/SocialManager.h"

void GoalTrigger::OnCreate() {
    Trigger::OnCreate();
    // The coin goes under the goal's parent, as a sibling of the trigger and not its child.
    if (const TemplatePtr coin = Util::LoadResourceGO(ResourceNames::Get(PickupRsc::Coin)))
        coin->Instantiate(Owner().Position(), Owner().Rotation(), Owner().Parent());
}

void GoalTrigger::OnTrigger(Collider& other) {
    if (!AdmitPlayer(other.Owner()))
        return;
    for (std::size_t i = 0; i < TfmVfx.size(); ++i)
        Burst(i, Owner());
    PlaySound();
    SocialManager::ReportAchievement(GPGSIds::achievement_goal, 100, false);
}
