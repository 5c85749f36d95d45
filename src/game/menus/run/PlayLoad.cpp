#include "game/menus/run/PlayLoad.h"

#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/events/EventManager.h"

void PlayLoad::OnEnable() {
    Listen(EventManager::OnPostPlay, &PlayLoad::RunTweenOuts);
}

void PlayLoad::RunTweenOuts() {
    // The run is on, and the overlay must not swallow its first touch while it fades.
    TwnLoad->Owner().Get<CanvasGroup>()->BlocksRaycasts = false;
    TwnLoad->RunTweenOuts();
}

void PlayLoad::Deactivate() {
    Owner().Destroy();
}
