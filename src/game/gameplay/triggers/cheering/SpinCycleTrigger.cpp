#include "game/gameplay/triggers/cheering/SpinCycleTrigger.h"

void SpinCycleTrigger::OnTrigger(Collider& other) {
    if (!AdmitPlayer(other.Owner()))
        return;
    // TODO(SocialManager): SocialManager::ReportAchievement(achievement_king_of_the_hill, 100, false);
}
