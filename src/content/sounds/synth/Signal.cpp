/*
 * Makes sound as plain buffers of samples and reshapes them. Tone and Noise create a buffer, and
 * the shapers work on an expiring signal, change its samples in place and move it on, so that a
 * chain of calls passes one buffer along. Contours are traced over the length the buffer has at
 * that moment, so a shaper placed before a call that changes the length spreads its curve
 * differently from one placed after it. Add and the two operators mix and scale the finished
 * parts.
 */
#include "content/sounds/synth/Signal.h"

#include "engine/math/Random.h"

#include <algorithm>
#include <array>

namespace Synth {

namespace {

// This comes to 14400 Hz, short of the 16000 Hz that the rate can carry. Tone falls silent from
// here up, and Filter clamps to it because its tangent grows without bound towards half the rate.
constexpr float HighestHertz = 0.45f * Rate;

/// Smooths a jump of a waveform at phase 0, which would otherwise alias.
float SoftenJump(float phase, float step) {
    // At phase 0 this gives -1, so that Saw yields 0 there, the middle of its jump from 1 to -1.
    // The branch for the end of the cycle approaches the same 0 from the other side.
    if (phase < step)
        return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step)
        return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - SoftenJump(phase, step);
}

// Triangle starts at 0 and rises like the sine: phase 0.25 gives 1 and 0.75 gives -1. Square is
// the difference of two saws half a cycle apart, so both of its edges are softened; it is -1 in
// the first half and 1 in the second.
float Oscillate(Wave wave, float phase, float step) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * Pi * phase);
    case Wave::Triangle:
        return 4 * std::abs(glm::fract(phase + 0.75f) - 0.5f) - 1;
    case Wave::Saw:
        return Saw(phase, step);
    case Wave::Square:
        return Saw(phase, step) - Saw(glm::fract(phase + 0.5f), step);
    }
    return 0;
}

} // namespace

// `at` must not be negative, as the frame count becomes unsigned. The buffer grows with zeros and
// is not shortened by a shorter `other`.
Signal& Signal::Add(float at, const Signal& other, float gain) {
    const std::size_t start = FramesIn(at);
    Samples.resize(std::max(Samples.size(), start + other.Samples.size()));
    for (std::size_t i = 0; i < other.Samples.size(); ++i)
        Samples[start + i] += other.Samples[i] * gain;
    return *this;
}

Signal Signal::After(float seconds) const {
    return std::move(Signal().Add(seconds, *this));
}

Signal Signal::Decay(float steepness) && {
    // After the last frame the level is exp(-steepness), about 0.0025 for 6. That is not quite
    // silence, so the closing fade takes the last fifth down to 0.
    const float fall = std::exp(-steepness / float(Samples.size()));
    float level = 1;
    for (float& sample : Samples)
        sample *= level *= fall;
    return std::move(*this).Fade(0.002f, 0.2f * float(Samples.size()) / Rate);
}

Signal Signal::Fade(float in, float out) && {
    const int frames = int(Samples.size());
    // Counting from 0 makes the very first sample silent, and the loop below does the same for the
    // last. A ramp of no frames skips its loop and so its division.
    for (int i = 0, ramp = std::min(FramesIn(in), frames); i < ramp; ++i)
        Samples[i] *= float(i) / ramp;
    for (int i = 0, ramp = std::min(FramesIn(out), frames); i < ramp; ++i)
        Samples[frames - 1 - i] *= float(i) / ramp;
    return std::move(*this);
}

Signal Signal::Swell(const Contour& level) && {
    std::ranges::transform(Samples, level.Trace(int(Samples.size())), Samples.begin(), std::multiplies());
    return std::move(*this);
}

Signal Signal::LowPass(const Contour& hertz, float resonance) && {
    return std::move(*this).Filter(Pass::Low, hertz, resonance);
}

Signal Signal::BandPass(const Contour& hertz, float resonance) && {
    return std::move(*this).Filter(Pass::Band, hertz, resonance);
}

Signal Signal::HighPass(const Contour& hertz) && {
    return std::move(*this).Filter(Pass::High, hertz, 0.7f);
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast its cut-off moves.
Signal Signal::Filter(Pass pass, const Contour& hertz, float resonance) && {
    const std::vector<float> cutOff = hertz.Trace(int(Samples.size()));
    // `resonance` must not be 0. A higher one damps less and narrows the peak.
    const float damping = 1 / resonance;
    float bandState = 0;
    float lowState = 0;
    float g = 0;
    float scale = 0;
    for (std::size_t i = 0; i < Samples.size(); ++i) {
        // The tangent is costly, so the coefficients follow the contour every 8 frames, a quarter
        // of a millisecond. Frame 0 sets them before their first use.
        if (i % 8 == 0) {
            g = std::tan(Pi * std::min(cutOff[i], HighestHertz) / Rate);
            scale = 1 / (1 + g * (g + damping));
        }
        // The offset is far below hearing, and keeps the states out of the slow subnormal range in silence.
        const float high = (Samples[i] + 1e-9f - (g + damping) * bandState - lowState) * scale;
        const float band = g * high + bandState;
        const float low = g * band + lowState;
        bandState = g * high + band + 1e-12f;
        lowState = g * band + low;
        // The band output peaks at `resonance`, so multiplying by the damping brings its centre
        // back to a gain of 1.
        Samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
    }
    return std::move(*this);
}

Signal Signal::Drive(float amount) && {
    // Dividing by tanh(amount) keeps 1 at 1 while lifting what lies below: with an amount of 2,
    // 0.5 becomes about 0.79. The amount must not be 0.
    for (float& sample : Samples)
        sample = std::tanh(sample * amount) / std::tanh(amount);
    return std::move(*this);
}

Signal Signal::Room(float wet, float size) && {
    Samples.resize(Samples.size() + FramesIn(0.5f));
    std::vector<float> echo(Samples.size());
    std::vector<float> line(Samples.size());
    // Four feedback delays run side by side. Each repeat is smoothed and scaled by 0.68, so the
    // echo grows duller and dies away. `line` needs no clearing between passes, since a delay of a
    // frame or more reads what the same pass has written.
    for (const float seconds : {0.0253f, 0.0311f, 0.0371f, 0.0437f}) {
        const std::size_t delay = FramesIn(seconds * size);
        float dulled = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            dulled += 0.55f * ((i >= delay ? line[i - delay] : 0) - dulled);
            line[i] = Samples[i] + 0.68f * dulled + 1e-9f;
            echo[i] += dulled * wet / 2;
        }
    }
    // Two all-pass delays in series thicken the echo without colouring it. `echo` is read into
    // `line` before it is overwritten.
    for (const float seconds : {0.0051f, 0.0017f}) {
        const std::size_t delay = FramesIn(seconds * size);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const float earlier = i >= delay ? line[i - delay] : 0;
            line[i] = echo[i] + 0.6f * earlier;
            echo[i] = earlier - 0.6f * line[i];
        }
    }
    return std::move(*this) + Signal{std::move(echo)}.Fade(0, 0.2f);
}

Signal Signal::Cut(float seconds) && {
    Samples.resize(FramesIn(seconds));
    return std::move(*this).Fade(0, std::min(seconds / 6, 0.15f));
}

Signal Signal::Fold(float seconds) && {
    const std::size_t frames = FramesIn(seconds);
    // The modulo wraps a tail longer than the loop several times. `seconds` must come to at least
    // one frame.
    for (std::size_t i = frames; i < Samples.size(); ++i)
        Samples[i % frames] += Samples[i];
    Samples.resize(frames);
    return std::move(*this);
}

Signal operator+(Signal a, const Signal& b) {
    a.Add(0, b);
    return a;
}

Signal operator*(Signal signal, float gain) {
    for (float& sample : signal.Samples)
        sample *= gain;
    return signal;
}

Signal Tone(Wave wave, float seconds, const Contour& hertz) {
    // The buffer holds the pitch of each frame first, and the loop replaces it with the sound.
    Signal signal{hertz.Trace(FramesIn(seconds))};
    float phase = 0;
    for (float& sample : signal.Samples) {
        const float step = sample / Rate;
        // The phase runs on while a tone is too high to sound, and adding up steps rather than
        // multiplying by time keeps a gliding pitch free of jumps.
        sample = sample < HighestHertz ? Oscillate(wave, phase, step) : 0;
        phase += step;
        phase -= float(int(phase));
    }
    return signal;
}

Signal Noise(float seconds, int seed) {
    Random random(seed);
    Signal signal{std::vector<float>(FramesIn(seconds))};
    for (float& sample : signal.Samples)
        sample = random.Range(-1.f, 1.f);
    return signal;
}

} // namespace Synth
