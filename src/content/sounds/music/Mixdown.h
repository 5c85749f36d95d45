#pragma once

#include "content/sounds/music/Tune.h"
#include "content/sounds/synth/Signal.h"

namespace Music {

/// One bar on the mixing desk, with a tail that rings on under the next.
class Mixdown {
public:
    static constexpr float Seconds = 4 * Beat + 0.3f;

    /// `pan` runs from -1, left, to 1.
    void Add(float quaver, const Synth::Signal& sound, float gain, float pan = 0);
    /// Plays `sound` to a pattern of sixteen semiquavers: 'X' is loud, 'x' soft, and '.' rests.
    void Rhythm(std::string_view pattern, const Synth::Signal& sound, float gain, float pan = 0);

    /// The interleaved samples.
    std::vector<float> Finish(int channels) &&;

private:
    std::array<Synth::Signal, 2> Sides;
};

} // namespace Music
