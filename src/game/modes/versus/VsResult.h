#pragma once

#include "game/foundation/events/EventArgs.h"

/// How far one player of a match got.
struct VsResult {
    /// Winner ids that name no player.
    static constexpr int DrawId = VsResultEventArgs::Draw;
    static constexpr int DisconId = VsResultEventArgs::Disconnected;

    int PlayerId = 0; ///< The actor id in the room.
    float ScoreReal = 0;
};
