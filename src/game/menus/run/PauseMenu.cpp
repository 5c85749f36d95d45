/*
 * Turns the click into an unpause event with default arguments.
 */
#include "game/menus/run/PauseMenu.h"

#include "game/foundation/events/EventManager.h"

void PauseMenu::ClkUnpause() {
    EventManager::FireUnpause(UnpauseEventArgs());
}
