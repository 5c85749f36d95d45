/*
 * Hands both offsets to the run camera when the player is admitted; if no camera is found, the
 * firing still counts.
 */
#include "game/gameplay/triggers/ZoomTrigger.h"

#include "engine/scene/Scene.h"
#include "game/gameplay/player/PlayerCamera.h"

void ZoomTrigger::OnTrigger(Collider& other) {
    if (!AdmitPlayer(other.Owner()))
        return;
    if (auto* camera = Scene::FindWithTag<PlayerCamera>(Tags::PlayerCamera)) {
        camera->SetAddOffset(AddOffset);
        camera->SetAddLookAt(AddLookAt);
    }
}
