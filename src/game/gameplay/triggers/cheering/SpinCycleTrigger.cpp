/*
 * Reports an achievement when the player is admitted, which the default limit allows once.
 */
#include "game/gameplay/triggers/cheering/SpinCycleTrigger.h"
#include "game/services/social/SocialManager.h"

void SpinCycleTrigger::OnTrigger(Collider& other) {
    if (!AdmitPlayer(other.Owner()))
        return;
    SocialManager::ReportAchievement(GPGSIds::achievement_king_of_the_hill, 100, false);
}
