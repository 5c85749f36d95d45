#pragma once

#include "content/sounds/synth/Contour.h"

/// A small synthesiser. A sound is one expression: tones and noise, shaped, filtered, delayed and added up.
/// Times are in seconds and pitches in hertz.
namespace Synth {

inline constexpr int Rate = 32000;

constexpr int FramesIn(float seconds) {
    return int(seconds * Rate + 0.5f);
}

/// A stretch of mono sound.
class Signal {
public:
    std::vector<float> Samples;

    /// Mixes `other` in from `at`, growing as needed.
    Signal& Add(float at, const Signal& other, float gain = 1);
    Signal After(float seconds) const;

    /// Struck: a quick rise, then a fall that is the faster the greater `steepness`, to silence at the end.
    Signal Decay(float steepness = 6) &&;
    /// Held: straight ramps from and to silence.
    Signal Fade(float in, float out) &&;
    Signal Swell(const Contour& level) &&;

    Signal LowPass(const Contour& hertz, float resonance = 0.7f) &&;
    Signal BandPass(const Contour& hertz, float resonance = 2) &&;
    Signal HighPass(const Contour& hertz) &&;
    /// Rounds off the peaks, which adds overtones.
    Signal Drive(float amount) &&;
    /// Adds the echo of a small hall. Two of different `size` make a stereo pair.
    Signal Room(float wet, float size = 1) &&;

    /// Cuts or pads to `seconds`, ending in silence.
    Signal Cut(float seconds) &&;
    /// Lays whatever lies past `seconds` over the start, so that the result loops without a seam.
    Signal Fold(float seconds) &&;

private:
    enum class Pass { Low, Band, High };
    Signal Filter(Pass pass, const Contour& hertz, float resonance) &&;
};

Signal operator+(Signal a, const Signal& b);
Signal operator*(Signal signal, float gain);

enum class Wave { Sine, Triangle, Saw, Square };

/// Oscillators start and stop abruptly: shape each with `Decay`, `Fade` or `Swell`.
Signal Tone(Wave wave, float seconds, const Contour& hertz);
Signal Noise(float seconds, int seed = 0);

} // namespace Synth
