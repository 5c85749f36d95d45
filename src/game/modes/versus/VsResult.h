#pragma once

#include "game/foundation/events/EventArgs.h"

/// How far one player of a match got.
struct VsResult {
    /// Winner ids that name no player.
    static constexpr int DrawId = VsResultEventArgs::Draw;
    static constexpr int DisconId = VsResultEventArgs::Disconnected;

    int PlayerId = 0; ///< The actor id in the room.
    float ScoreReal = 0;

    /// The one who got farther, or none when both got exactly as far.
    static const VsResult* Farther(const VsResult& first, const VsResult& second) {
        return first.ScoreReal > second.ScoreReal ? &first : second.ScoreReal > first.ScoreReal ? &second : nullptr;
    }
    /// The winner id of a match that ended with these two scores.
    static int WinnerId(const VsResult& first, const VsResult& second) {
        const VsResult* farther = Farther(first, second);
        return farther ? farther->PlayerId : DrawId;
    }
};
