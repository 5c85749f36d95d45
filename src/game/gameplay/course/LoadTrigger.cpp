/*
 * Fires a chunk event for its stream when an admitted player enters.
 */
#include "game/gameplay/course/LoadTrigger.h"

#include "game/foundation/events/EventManager.h"

void LoadTrigger::OnTrigger(Collider& other) {
    if (AdmitPlayer(other.Owner()))
        EventManager::FireChunk(ChunkEventArgs(StreamId));
}
