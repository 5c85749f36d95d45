/*
 * Turns phrases into sound. For each syllable a buzz and a stream of noise are mixed into one
 * source, which is sent through a low-pass and three moving band-passes side by side; their sum is
 * the voice. The phrase then levels the syllables and lays them along a timeline, gaps included.
 */
#include "content/sounds/voices/Throat.h"

#include "content/sounds/synth/Mastering.h"

#include <algorithm>
#include <array>

namespace Voices {

using namespace Synth;

namespace {

// Resonances are in hertz before Smallness scales them. Buzz and Air weigh the two halves of the
// source.
struct SpeechSound {
    char Letter;
    std::array<float, 3> Resonances;
    float Buzz = 1;
    float Air = 0;
};

constexpr std::array<SpeechSound, 12> SpeechSounds{{
    {'a', {800, 1250, 2700}},
    {'e', {540, 1900, 2650}},
    {'i', {330, 2300, 3000}},
    {'o', {520, 880, 2600}},
    {'u', {350, 750, 2400}},
    {'y', {300, 2250, 3000}, 0.5f},
    {'w', {320, 620, 2300}, 0.45f},
    {'m', {270, 1000, 2200}, 0.3f},
    {'n', {280, 1550, 2600}, 0.35f},
    {'r', {430, 1200, 1600}, 0.7f},
    {'h', {650, 1400, 2600}, 0, 1},
    {'s', {3000, 4000, 5200}, 0, 0.7f},
}};

/// Follows one measure of the speech sounds through a syllable.
Contour Follow(std::string_view letters, auto measure) {
    std::vector<float> values;
    // Each letter becomes one point of the contour. It must have a row in the table, since the
    // match is taken for granted.
    for (const char letter : letters)
        values.push_back(measure(*std::ranges::find(SpeechSounds, letter, &SpeechSound::Letter)));
    return Contour(std::move(values));
}

} // namespace

// Counts time just as Say lays it out, the last gap included, and must stay in step with it,
// because clips are cut to this length.
float SecondsOf(const Phrase& phrase) {
    float seconds = 0;
    for (const Syllable& syllable : phrase)
        seconds += syllable.Seconds + syllable.Gap;
    return seconds;
}

Signal Throat::Say(const Phrase& phrase) const {
    Signal speech;
    float at = 0;
    for (const Syllable& syllable : phrase) {
        // Syllables are evened out, since a resonance that meets a harmonic is far louder than one that misses.
        speech.Add(at, Level(Say(syllable), -20));
        at += syllable.Seconds + syllable.Gap;
    }
    return speech;
}

Signal Throat::Say(const Syllable& syllable) const {
    const float seconds = syllable.Seconds;
    const Contour pitch = (syllable.Pitch * Hertz).Wobble(Bleat > 0 ? 12 : 6.5f, Vibrato);
    // The swells for rasp, metal and buzz bind to the tone alone. The breath is added after them
    // and stays smooth.
    const Signal source = Tone(Metal > 0 ? Wave::Square : Wave::Saw, seconds, pitch)
                              .Swell(Contour(1).Wobble(37, Rasp))
                              .Swell(Contour(1).Wobble(120, Metal))
                              .Swell(Follow(syllable.Sounds, [](const SpeechSound& sound) { return sound.Buzz; })) +
                          Noise(seconds).Swell(Follow(
                              syllable.Sounds, [this](const SpeechSound& sound) { return 0.5f * sound.Air + Breath; }));

    // A little of the source passes below a cut-off tied to the pitch, which keeps the fundamental
    // present when no resonance is near. The source is copied for each filter, as filtering uses
    // up its signal.
    Signal voice = Signal(source).LowPass(pitch * 1.3f) * 0.18f;
    for (int band = 0; band < 3; ++band) {
        const Contour hertz =
            Follow(syllable.Sounds, [=, this](const SpeechSound& sound) { return sound.Resonances[band] * Smallness; });
        // Higher resonances are narrower, at 4, 6 and 8.
        voice.Add(0, Signal(source).BandPass(hertz, 4.f + 2 * band), std::array{1.f, 1.1f, 0.6f}[band]);
    }
    // The closing fade is a third of the syllable, but 0.12 seconds at most, which is reached from
    // 0.36 seconds on.
    return std::move(voice)
        .LowPass(6000)
        .Swell(Contour(1).Wobble(12, Bleat))
        .Fade(0.012f, std::min(seconds / 3, 0.12f));
}

} // namespace Voices
