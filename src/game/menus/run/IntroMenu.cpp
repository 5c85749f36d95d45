/*
 * Skips by firing the game event, unless its object is already doomed.
 */
#include "game/menus/run/IntroMenu.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/events/EventManager.h"

void IntroMenu::ClkSkip() {
    if (!Owner().IsDoomed())
        EventManager::FireGame();
}
