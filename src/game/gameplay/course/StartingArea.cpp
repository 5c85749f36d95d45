/*
 * Hides the title objects and creates the start platform when play begins, and does the reverse on
 * a restart.
 */
#include "game/gameplay/course/StartingArea.h"

#include "game/foundation/events/EventManager.h"

void StartingArea::OnEnable() {
    Listen(EventManager::OnPlay, &StartingArea::OnPlay);
    Listen(EventManager::OnRestart, &StartingArea::OnRestart);
}

void StartingArea::OnPlay() {
    SetMainOnly(false);
    SetStartingArea(true);
}

void StartingArea::OnRestart() {
    SetStartingArea(false);
    SetMainOnly(true);
}

void StartingArea::SetMainOnly(bool active) {
    for (const Ref<SceneObject>& object : MainOnly)
        if (object)
            object->SetActive(active);
}

void StartingArea::SetStartingArea(bool load) {
    // The earlier platform goes first, so a second play event without a restart between does not
    // leave two. With `load` false, this removal is all that happens.
    if (ObjStartingArea)
        ObjStartingArea->Destroy();
    if (load && PfbStartingArea)
        ObjStartingArea = PfbStartingArea->Instantiate({}, NoRotation, &Owner());
}
