/*
 * Builds sound effects by summing short tones and filtered noise. Contours move pitch and
 * brightness over the length, while Ratchet and Scatter string many small sounds into one signal,
 * and Sparkle feeds Scatter with bell tones. Noise and Scatter take their seeds from the
 * arguments.
 */
#include "content/sounds/synth/Foley.h"

#include "content/sounds/synth/Instruments.h"
#include "engine/math/Random.h"

#include <array>

namespace Synth {

using enum Wave;

Signal Thump(float hertz, float seconds) {
    // The drive and the slap give it a body on speakers too small for its pitch.
    return Tone(Sine, seconds, Contour{hertz * 3, hertz}.Early(7)).Decay(5).Drive(2) +
           Noise(seconds / 2, int(hertz)).LowPass(Contour{hertz * 18, hertz * 4}.Early(3)).Decay() * 1.1f;
}

Signal Knock(float hertz) {
    return Tone(Sine, 0.07f, hertz).Decay() + Tone(Sine, 0.035f, hertz * 2.57f).Decay() * 0.45f +
           Noise(0.008f, int(hertz)).BandPass(hertz * 3, 1).Decay() * 0.5f;
}

Signal Clank(float hertz, float seconds) {
    Signal clank = Noise(0.015f, int(hertz)).BandPass(3500, 1).Decay() * 0.6f;
    // Higher partials are shorter and quieter by the square root of their ratio: 4.43 rings for
    // 0.48 of `seconds` at a gain of 0.29.
    for (const float ratio : {1.f, 1.51f, 2.32f, 3.17f, 4.43f})
        clank.Add(0, Tone(Sine, seconds / std::sqrt(ratio), hertz * ratio).Decay(), 0.6f / std::sqrt(ratio));
    return clank;
}

Signal Pop(float hertz) {
    return Tone(Sine, 0.075f, Contour{hertz * 0.55f, hertz * 1.6f}.Early(2)).Decay(4);
}

Signal Boing(float hertz, float seconds) {
    // One wobbling contour drives both tones and, four times higher, the filter, so all three
    // swing together.
    const Contour pitch = Contour{hertz * 0.6f, hertz * 1.15f, hertz * 1.5f}.Early(3).Wobble(17, 0.2f, 2);
    return (Tone(Triangle, seconds, pitch) + Tone(Saw, seconds, pitch).BandPass(pitch * 4, 4) * 1.2f).Decay(4);
}

Signal Squeak(const Contour& hertz, float seconds) {
    return Tone(Saw, seconds, hertz.Wobble(43, 0.015f))
        .BandPass(hertz * 1.8f, 1.5f)
        .LowPass(6000)
        .Swell({0, 1, 0.8f, 0});
}

Signal Whoosh(const Contour& hertz, float seconds) {
    return Noise(seconds, FramesIn(seconds)).BandPass(hertz, 2.2f).LowPass(hertz * 3).Swell({0, 0.2f, 1, 0.25f, 0}) * 3;
}

Signal Boom(float seconds, int seed) {
    return Noise(seconds, seed).LowPass(Contour{4500, 600, 130}.Early(4), 1).Decay(4.5f) * 2.2f +
           Thump(58, seconds / 2) * 0.7f;
}

Signal Ratchet(int clicks, float seconds, float hertz) {
    Signal ratchet;
    for (int click = 0; click < clicks; ++click) {
        // Stays below 1: four clicks start at 0, 0.25, 0.5 and 0.75 of `seconds`, the last at
        // 1.375 times `hertz`.
        const float progress = float(click) / clicks;
        ratchet.Add(seconds * progress, Knock(hertz * (1 + progress / 2)), click % 2 ? 0.65f : 1);
    }
    return ratchet;
}

Signal Motor(const Contour& hertz, float seconds) {
    return Tone(Saw, seconds, hertz).LowPass(hertz * 6, 2) + Tone(Triangle, seconds, hertz * 3) * 0.3f;
}

Signal Scatter(int count, float seconds, int seed, const std::function<Signal(float)>& grain) {
    Random random(seed);
    Signal scatter;
    for (int index = 0; index < count; ++index) {
        // One random place in each of `count` equal slots; the power of 1.5 below then crowds the
        // early ones. With four mid-slot draws the starts are about 0.04, 0.23, 0.49 and 0.82 of
        // `seconds`.
        const float progress = (index + random.Value()) / count;
        scatter.Add(seconds * progress * std::sqrt(progress), grain(random.Value()), 1 - 0.8f * progress);
    }
    return scatter;
}

Signal Sparkle(int count, float seconds, int seed) {
    // A five-note scale in the music's key, so that any handful sounds well together.
    static constexpr std::array Scale{"G6", "A6", "B6", "D7", "E7", "G7"};
    return Scatter(count, seconds, seed, [](float chance) {
        // The 0.01 keeps the index at 5 even when `chance` is 1.
        return Tone(Sine, 0.2f, Hertz(Scale[int(chance * (Scale.size() - 0.01f))])).Decay(5);
    });
}

} // namespace Synth
