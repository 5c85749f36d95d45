/*
 * OnEnable hooks Deactivate to the OnGame event, and Deactivate then destroys the whole owning
 * object, not just this component.
 */
#include "game/foundation/DestroyOnGame.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/events/EventManager.h"

void DestroyOnGame::OnEnable() {
    Listen(EventManager::OnGame, &DestroyOnGame::Deactivate);
}

void DestroyOnGame::Deactivate() {
    Owner().Destroy();
}
