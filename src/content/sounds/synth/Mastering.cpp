/*
 * Evens out the loudness of signals, rounds their peaks, removes rumble, and wraps them as audio
 * clips.
 */
#include "content/sounds/synth/Mastering.h"

#include "engine/audio/SoftClip.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>

namespace Synth {

Signal Level(Signal signal, float decibels) {
    constexpr float TallestPeak = 1.4f; // Before rounding; more would be heard as distortion.
    constexpr std::size_t Window = FramesIn(0.05f);

    // Loudness is judged on this filtered copy, but peaks on the full signal, since that is what
    // gets rounded.
    const std::vector<float> heard = Signal(signal).HighPass(180).Samples;
    double energy = 0;
    // These floors keep silence from dividing by zero.
    double loudest = 1e-9;
    float peak = 1e-6f;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // A running sum over the last `Window` samples: the new square enters, the oldest leaves.
        energy += heard[i] * heard[i] - (i >= Window ? heard[i - Window] * heard[i - Window] : 0);
        loudest = std::max(loudest, energy);
        peak = std::max(peak, std::abs(signal.Samples[i]));
    }
    const float gain = std::pow(10.f, decibels / 20) / float(std::sqrt(loudest / Window));
    // For -20 dB the target is 0.1; a loudest window of 0.05 asks for a gain of 2, but a peak of
    // 0.8 caps it at 1.75.
    return RoundPeaks(std::move(signal) * std::min(gain, TallestPeak / peak));
}

Signal RoundPeaks(Signal signal) {
    for (float& sample : signal.Samples)
        sample = SoftClip(sample, 0.55f, 0.88f);
    return signal;
}

// The padding stays on the result, so Mixdown::Finish cuts it back to length.
Signal Clean(Signal signal) {
    // Silence for the filter to settle in.
    signal.Samples.resize(signal.Samples.size() + FramesIn(0.1f));
    return std::move(signal).HighPass(35);
}

AudioClipPtr MakeClip(std::string name, float seconds, std::function<Signal()> sound) {
    return AudioClip::Make(std::move(name), {FramesIn(seconds), Rate, 1},
                           [sound = std::move(sound)] { return sound().Samples; });
}

std::vector<AudioClipPtr> LoadClips(std::string_view prefix) {
    std::vector<AudioClipPtr> clips;
    for (const std::string& path : Resources::Paths(prefix))
        clips.push_back(Resources::Load<AudioClip>(path));
    return clips;
}

} // namespace Synth
