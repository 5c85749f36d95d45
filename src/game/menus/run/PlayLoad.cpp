#include "game/menus/run/PlayLoad.h"

#include "BrambleFramework/tween/TweenCollection.h"
#include "game/foundation/events/EventManager.h"

void PlayLoad::OnEnable() {
    Listen(EventManager::OnPostPlay, &PlayLoad::RunTweenOuts);
}

void PlayLoad::RunTweenOuts() {
    TwnLoad->RunTweenOuts();
}

void PlayLoad::Deactivate() {
    Owner().Destroy();
}
