/*
 * Turns bloom on at creation, then shows itself on restart and hides on play through the inherited
 * Activate and Deactivate.
 */
#include "game/menus/cameras/MainMenuCamera.h"

#include "game/foundation/events/EventManager.h"

void MainMenuCamera::OnCreate() {
    GenericCamera::OnCreate();
    BloomOn();
}

void MainMenuCamera::OnEnable() {
    GenericCamera::OnEnable();
    Listen(EventManager::OnRestart, &MainMenuCamera::Activate);
    Listen(EventManager::OnPlay, &MainMenuCamera::Deactivate);
}
