/*
 * Places sounds on a left and a right signal, then folds, reverberates, cleans and interleaves
 * them into samples.
 */
#include "content/sounds/music/Mixdown.h"

#include "content/sounds/synth/Mastering.h"

namespace Music {

using namespace Synth;

void Mixdown::Add(float quaver, const Signal& sound, float gain, float pan) {
    // The two gains add up to twice `gain` at any pan, so halving the sum for mono gives `gain`
    // back.
    Sides[0].Add(quaver * Quaver, sound, gain * (1 - pan));
    Sides[1].Add(quaver * Quaver, sound, gain * (1 + pan));
}

void Mixdown::Rhythm(std::string_view pattern, const Signal& sound, float gain, float pan) {
    for (std::size_t step = 0; step < pattern.size(); ++step)
        if (pattern[step] != '.')
            Add(step / 2.f, sound, pattern[step] == 'X' ? gain : gain / 2, pan);
}

std::vector<float> Mixdown::Finish(int channels) && {
    if (channels == 1)
        Sides[0] = (Sides[0] + Sides[1]) * 0.5f;

    std::vector<float> samples(FramesIn(Seconds) * channels);
    for (int side = 0; side < channels; ++side) {
        // Only what lies above the bass is given a room, which keeps the low end tight.
        Signal high = Signal(Sides[side]).HighPass(350);
        // Takes the dry highs out again, since the side already holds them; the differing second
        // argument sets the two sides' echoes apart.
        const Signal echo = Signal(high).Room(0.22f, 1 + 0.13f * side) + high * -1;
        const Signal done = Clean(Sides[side] + echo).Cut(Seconds);
        for (std::size_t frame = 0; frame < done.Samples.size(); ++frame)
            samples[frame * channels + side] = done.Samples[frame];
    }
    return samples;
}

} // namespace Music
