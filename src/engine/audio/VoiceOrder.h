#pragma once

#include "engine/audio/AudioClip.h"

#include <array>
#include <optional>

/// What the output is asked to play of one clip. It stands until a later list of orders changes or omits it.
struct VoiceOrder {
    std::uint64_t Id = 0;
    AudioClipPtr Clip;
    double Position = 0;            ///< Seconds into the clip. Read only when the output first meets this id.
    std::optional<std::int64_t> At; ///< The output frame on which `Position` falls; empty for as soon as possible.
    float Pitch = 1;
    std::array<float, 2> Gain{}; ///< Left and right.
    bool Loop = false;
    int Priority = 0;
};
