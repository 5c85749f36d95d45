/*
 * Binds the virtual ResetTrigger to the revive event, so a subclass's override runs too.
 */
#include "game/gameplay/triggers/ReviveTrigger.h"

#include "game/foundation/events/EventManager.h"

void ReviveTrigger::OnEnable() {
    Listen(EventManager::OnRevive, &Trigger::ResetTrigger);
}
