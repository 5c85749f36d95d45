/*
 * Makes pitched instruments and drums from layered tones and noise. The pitched ones share one
 * signature, so Play and the arrangements can take any of them as an Instrument; each works out
 * its own length from the time the note is held. Of the drums, Shaker alone takes its seed from
 * the caller.
 */
#include "content/sounds/synth/Instruments.h"

namespace Synth {

using enum Wave;

Signal Marimba(float hertz, float seconds) {
    // The hold counts for only 0.4 of its length, so short and long notes ring much alike: 0.1 s
    // gives 0.32 s, and 0.5 s gives 0.48 s.
    return Tone(Sine, 0.28f + seconds * 0.4f, hertz).Decay(4.5f) + Tone(Sine, 0.11f, hertz * 4).Decay() * 0.35f +
           Tone(Sine, 0.16f, hertz * 2).Decay() * 0.15f + Tone(Sine, 0.025f, hertz * 9.2f).Decay() * 0.12f;
}

Signal Bell(float hertz, float seconds) {
    const float ring = 0.3f + seconds;
    return Tone(Sine, ring, hertz).Decay(5) + Tone(Sine, ring * 0.7f, hertz * 2.003f).Decay() * 0.3f +
           Tone(Sine, ring * 0.3f, hertz * 2.76f).Decay() * 0.2f + Tone(Sine, 0.06f, hertz * 5.4f).Decay() * 0.12f;
}

Signal Pluck(float hertz, float seconds) {
    return Tone(Saw, seconds + 0.08f, hertz).LowPass(Contour{hertz * 9, hertz * 1.5f}.Early(4), 1).Decay(3.5f);
}

Signal Whistle(float hertz, float seconds) {
    // The note scoops up from 3% flat, and the negative damping makes the vibrato grow, from 0.2%
    // to about 0.9% by the end.
    const Contour pitch = Contour{hertz * 0.97f, hertz}.Early(14).Wobble(6, 0.002f, -1.5f);
    return (Tone(Sine, seconds + 0.04f, pitch) + Tone(Triangle, seconds + 0.04f, pitch * 2) * 0.12f).Fade(0.02f, 0.07f);
}

Signal Brass(float hertz, float seconds) {
    const float length = seconds + 0.04f;
    const Contour pitch = Contour{hertz * 0.975f, hertz}.Early(16).Wobble(5.8f, 0.002f, -1.3f);
    // The square is 0.3% sharp of the saw, so the two beat slowly against each other.
    return (Tone(Saw, length, pitch) * 0.7f + Tone(Square, length, pitch * 1.003f) * 0.35f)
        .LowPass(Contour{hertz * 1.5f, hertz * 6, hertz * 3.5f}.Early(4), 1)
        .Swell({1, 0.75f})
        .Fade(0.008f, 0.05f);
}

Signal Organ(float hertz, float seconds) {
    const float length = seconds + 0.02f;
    return (Tone(Square, length, hertz).LowPass(2400) * 0.6f + Tone(Sine, length, hertz * 2) * 0.5f)
        .Fade(0.004f, 0.04f);
}

Signal Bass(float hertz, float seconds) {
    // Fixed in hertz, not tied to the key, so the filter closes alike for low and high notes.
    const Contour brightness = Contour{1700, 380}.Early(3);
    return (Tone(Sine, seconds, hertz) * -0.6f + Tone(Saw, seconds, hertz).LowPass(brightness, 1.6f) * 0.7f)
        .Swell({1, 0.6f})
        .Fade(0.004f, 0.03f);
}

Signal Play(Instrument instrument, float step, std::string_view line) {
    Signal signal;
    for (const Note& note : ReadLine(line))
        signal.Add(note.Start * step, instrument(Hertz(float(note.Key)), (note.Steps - 0.15f) * step));
    return signal;
}

Signal Kick() {
    return Tone(Sine, 0.18f, Contour{190, 52}.Early(9)).Decay(4).Drive(1.6f) +
           Noise(0.012f).BandPass(2500, 1).Decay() * 0.35f;
}

Signal Snare() {
    return Noise(0.17f, 1).BandPass(3000, 0.5f).Decay(5) * 1.2f +
           Tone(Triangle, 0.1f, Contour{280, 185}.Early(5)).Decay(5) * 0.7f;
}

Signal Clap() {
    Signal clap = Noise(0.14f, 2).Decay().After(0.018f);
    // Two short bursts ahead of the delayed body make three hits 9 ms apart.
    for (const float at : {0.f, 0.009f})
        clap.Add(at, Noise(0.012f, 3).Decay(3));
    return std::move(clap).BandPass(1500, 1.2f) * 2.5f;
}

Signal HiHat(float seconds) {
    return Noise(seconds, 4).HighPass(6500).LowPass(11000).Decay(5);
}

Signal Shaker(int seed) {
    return Noise(0.07f, seed).BandPass(6500, 1.5f).Swell(Contour{0, 1, 0.3f, 0}.Early(1.5f));
}

Signal Cymbal(float seconds) {
    Signal metal = Noise(seconds, 5);
    // The filter below sits above all four pitches, leaving mainly their clashing overtones.
    for (const float hertz : {417.f, 631.f, 873.f, 1189.f})
        metal.Add(0, Tone(Square, seconds, hertz), 0.2f);
    return std::move(metal).HighPass(4200).LowPass({11000, 6000}).Decay(4.5f);
}

Signal HandDrum(float hertz) {
    return Tone(Sine, 0.19f, Contour{hertz * 1.3f, hertz}.Early(12)).Decay(5) +
           Noise(0.02f, 6).BandPass(hertz * 5).Decay() * 0.9f;
}

} // namespace Synth
