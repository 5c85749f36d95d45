/*
 * Holds the event records' code that depends on the game's state.
 */
#include "game/foundation/events/EventArgs.h"

#include "game/challenge/Challenge.h"
#include "game/foundation/Settings.h"

// `Chunk` reads `Override`, so `Override` must stay declared before it. NextChunk is called only
// when overriding, as it uses up a chunk.
ChunkEventArgs::ChunkEventArgs(int streamId)
    : StreamId(streamId), Override(streamId == 0 && Settings::Mode == GameMode::Challenge),
      Chunk(Override ? Challenge::NextChunk() : ChunkRsc::ErrorNotSet) {}

bool UnpauseEventArgs::IsGameplay() const {
    return Settings::IsGameplay();
}
