/*
 * Initialises the settings on start, and keeps a flag so that the scene loads once.
 */
#include "game/menus/boot/LoadingMenu.h"

#include "engine/scene/Scene.h"
#include "game/foundation/Settings.h"

void LoadingMenu::OnStart() {
    Settings::Init();
}

void LoadingMenu::Load() {
    if (!std::exchange(Loading, true))
        Scene::Load(LoadLevel);
}
