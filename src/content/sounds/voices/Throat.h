#pragma once

#include "content/sounds/synth/Signal.h"

#include <string_view>

/// A cartoon voice: a buzz through three resonances that move from one speech sound to the next.
namespace Voices {

struct Syllable {
    /// Spread evenly over its length: the vowels "aeiou", "y" and "w", the hums "m" and "n", a growled "r", and the
    /// breaths "h" and "s".
    std::string_view Sounds;
    float Seconds;
    Synth::Contour Pitch; ///< As multiples of the throat's own.
    float Gap = 0.02f;    ///< Seconds of silence after it.
};

using Phrase = std::vector<Syllable>;

float SecondsOf(const Phrase& phrase);

/// What sets one voice apart from another.
struct Throat {
    float Hertz;
    float Smallness = 1.3f; ///< Raises the resonances; 1 is a grown-up.
    float Rasp = 0;         ///< 0 to 1, like the next three.
    float Breath = 0.05f;
    float Bleat = 0;
    float Metal = 0;
    float Vibrato = 0.015f; ///< As a part of the pitch.

    Synth::Signal Say(const Phrase& phrase) const;

private:
    Synth::Signal Say(const Syllable& syllable) const;
};

} // namespace Voices
