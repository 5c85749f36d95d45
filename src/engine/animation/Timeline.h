#pragma once

#include "engine/animation/AnimationClip.h"

class Timeline;
using TimelinePtr = std::shared_ptr<Timeline>;

/// Clips laid end to end, in rows that each animate one object.
class Timeline : public Asset {
public:
    struct Cue {
        AnimationClipPtr Clip;
        float Length = 0;   ///< Seconds until the next cue; a looping clip repeats to fill them.
        float Fade = 0.15f; ///< Seconds of cross-fade from the cue before.
    };

    using Output = std::vector<Cue>;

    std::vector<Output> Outputs;

    /// The length of the longest output.
    double Duration() const;
};
