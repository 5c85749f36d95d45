/*
 * Lists the recipes for the sounds of a run: hits, pickups, fireworks and the foe. Helpers at the
 * top build what several rows share, or what is too long for a row. Many sounds are clouds of
 * small grains, for which Scatter passes each grain a chance that sets its pitch. Seeds are fixed
 * numbers or the take, so a recipe does not depend on when it is run, and two takes can differ by
 * their seed alone.
 */
#include "content/sounds/effects/Effect.h"

using namespace Synth;
using enum Wave;

namespace {

Signal Crackle(int count, float seconds, int seed) {
    return Scatter(count, seconds, seed, [](float chance) {
        // The chance also seeds the noise, so that the crackles are not copies of one another. A
        // chance of 0.5 gives seed 50 and a band around 3550.
        return Noise(0.02f, int(chance * 100)).BandPass(1800 + 3500 * chance).Decay() * 2;
    });
}

Signal Rocket(float seconds) {
    return (Tone(Sine, seconds, Contour{900, 2300}.Early(1.6f).Wobble(31, 0.012f)) * 0.5f +
            Noise(seconds).BandPass({1500, 4500}))
        .Swell({0, 1, 0.8f, 0.5f, 0});
}

Signal Firework(int seed) {
    // One seed drives both boom and crackle, so another number gives another firework. The crackle
    // trails the boom by 0.12 seconds.
    return Boom(0.6f, seed) + Crackle(26, 0.65f, seed).After(0.12f) * 0.5f;
}

Signal Cheering() {
    // The claps are spread over 1.5 seconds and the voices below start within the first 0.5, but
    // each voice lasts 1.1, so both layers die out at about the same time.
    const Signal hands = Scatter(130, 1.5f, 8, [](float chance) {
        return Noise(0.04f, int(chance * 100)).BandPass(900 + 1600 * chance, 1.5f).Decay();
    });
    const Signal crowd = Scatter(14, 0.5f, 9, [](float chance) {
        // The contour holds ratios, which the voice's own pitch turns into hertz: a chance of 0.5
        // gives 430, gliding from 344 up to about 495 and back to 366. The rate of the wobble
        // differs too, lest the crowd waver in step.
        const Contour pitch = (Contour{0.8f, 1.15f, 1.1f, 0.85f} * (280 + 300 * chance)).Wobble(5 + chance, 0.02f);
        return Tone(Saw, 1.1f, pitch).BandPass({600, 1100, 900}).LowPass(3000).Swell({0, 1, 0.7f, 0});
    });
    return (hands + crowd * 0.2f).Fade(0.12f, 0.3f).Room(0.35f);
}

} // namespace

std::vector<Effect> RunEffects() {
    return {
        {Sound::Wriggle, 0.8f, -17,
         [](int) {
             Signal wriggle = Ratchet(9, 0.7f, 900) * 0.15f;
             // Even tugs squeak upwards and odd ones downwards. Vary is given the tug here instead
             // of a take, so the struggle rises in pitch, the last tug being 24 percent higher
             // than the first. It ends at 0.68 seconds, inside the 0.8 of the row.
             for (int tug = 0; tug < 5; ++tug)
                 wriggle.Add(0.14f * tug, Squeak((tug % 2 ? Contour{880, 640} : Contour{620, 940}) * Vary(tug), 0.12f));
             return wriggle;
         }},
        {Sound::ShieldBreak, 0.8f, -11,
         [](int) {
             const Signal shards = Scatter(12, 0.4f, 1, [](float chance) { return Clank(1500 + 1600 * chance, 0.2f); });
             return (Pop(330) * 1.5f +
                     Tone(Sine, 0.35f, Contour{1100, 260}.Early(2).Wobble(22, 0.06f)).Decay(3) * 0.6f + shards * 0.3f)
                 .Room(0.2f);
         }},
        {Sound::KnockoutHit, 0.55f, -10,
         [](int take) {
             // The boing climbs twice as fast as the rest: in take 2 the thump goes from 85 to 95
             // hertz and the boing from 210 to 260.
             return Thump(85 * Vary(take), 0.25f) + Clap() * 0.6f + Knock(430 * Vary(take)) +
                    Boing(210 * Vary(2 * take), 0.45f).After(0.04f) * 0.4f;
         },
         3},
        {Sound::Dizzy, 1.4f, -23,
         [](int) {
             Signal birds;
             // The floor adds a pause after every second chirp, so they come in pairs: at 0, 0.13,
             // 0.32 and 0.45 seconds, and so on. Each is a little quieter than the last, down to
             // 0.37.
             for (int chirp = 0; chirp < 8; ++chirp)
                 birds.Add(0.13f * chirp + 0.06f * std::floor(chirp / 2.f),
                           Tone(Sine, 0.09f, Contour{2000, 2900, 2300} * (chirp % 2 ? 0.85f : 1)).Swell({0, 1, 0}),
                           1 - 0.09f * chirp);
             return std::move(birds).Room(0.2f);
         }},
        {Sound::Splash, 1, -12,
         [](int take) {
             // The take serves as the seed for drops and spray, so the two takes differ in their
             // detail but share the same plunge.
             const Signal drops = Scatter(16, 0.7f, take, [](float chance) { return Pop(450 + 1100 * chance); });
             return Tone(Sine, 0.16f, {130, 420}).Decay(3) * 0.8f + drops.After(0.12f) * 0.3f +
                    Noise(0.8f, take).BandPass({1300, 3000, 1900, 1200}, 0.8f).Decay(4.5f).Fade(0.03f, 0) * 1.6f;
         },
         2},
        {Sound::Teleport, 0.9f, -14,
         [](int) {
             // The strong wobble is applied to the whole rise, and the sparkle takes over at 0.3
             // seconds as the tone fades.
             const Contour rise = Contour{260, 520, 1100, 2100}.Wobble(24, 0.14f);
             return (Tone(Triangle, 0.5f, rise).Swell({0, 1, 0.7f, 0}) + Sparkle(8, 0.35f, 6).After(0.3f) * 0.4f)
                 .Room(0.3f);
         }},
        {Sound::Burst, 0.8f, -11,
         [](int take) {
             // Seeded by the take, as is the boom, so that two bursts in a row need not sound
             // alike.
             const Signal bits = Scatter(11, 0.55f, take, [](float chance) { return Knock(450 + 900 * chance); });
             return Boom(0.45f, take) * 0.7f + Pop(260) + bits.After(0.06f) * 0.5f;
         },
         2},
        {Sound::Trampoline, 0.65f, -11, [](int) { return Thump(90, 0.14f) * 0.5f + Boing(230, 0.62f); }},
        {Sound::BigBall, 0.6f, -11,
         [](int) {
             return Thump(70, 0.25f) * 0.7f + Boing(135, 0.55f) + Tone(Sine, 0.3f, {520, 470}).Decay() * 0.3f;
         }},
        {Sound::Confetti, 0.9f, -13,
         [](int) {
             const Signal paper =
                 Noise(0.7f).BandPass(5500, 1).Swell(Contour{1, 0.3f, 0}.Wobble(19, 0.6f)).Fade(0.02f, 0);
             // The fast wobble is on the volume and not on the pitch, which makes the horn flutter
             // like a paper blower.
             const Signal blower = Brass(Hertz("D5"), 0.3f).Swell(Contour(1).Wobble(48, 0.5f));
             return (Pop(300) + Clap() + paper * 0.25f + blower.After(0.08f) * 0.3f + Sparkle(7, 0.5f, 7) * 0.15f)
                 .Room(0.2f);
         }},
        {Sound::Applause, 1.9f, -17, [](int) { return Cheering(); }},
        // Three bursts, a quarter of a second apart.
        {Sound::Fireworks, 1.6f, -13,
         [](int) {
             // Three different seeds, so that the bursts are not echoes of each other. The factors
             // keep the first one the loudest.
             return (Firework(1) + Firework(2).After(0.25f) * 0.8f + Firework(3).After(0.5f) * 0.9f +
                     Sparkle(9, 0.8f, 8).After(0.4f) * 0.12f)
                 .Room(0.25f);
         }},
        {Sound::FireworkRise, 0.7f, -21, [](int) { return Rocket(0.7f); }},
        {Sound::FireworkBang, 1, -13, [](int) { return (Firework(4) + Sparkle(6, 0.5f, 9) * 0.15f).Room(0.25f); }},
        {Sound::FoeHumLoop, 1, -20,
         [](int) {
             // One second of loop and the overlap, over which the fade at both ends hides the
             // seam. The tone at 672 hertz is six times the motor's 112, so it stays in tune with
             // it.
             constexpr float Length = 1 + LoopOverlap;
             return (Motor(Contour(112).Wobble(2, 0.02f), Length).Swell(Contour(1).Wobble(24, 0.45f)) +
                     Tone(Sine, Length, Contour(672).Wobble(6, 0.04f)) * 0.16f)
                 .Fade(LoopOverlap, LoopOverlap);
         }},
        // Lasts as long as the foe takes aim; the beeps close up as the shot nears.
        {Sound::FoeCharge, 3.1f, -13,
         [](int) {
             // Lasts the full 3.1 seconds of the row, with a short fade at each end against
             // clicks.
             Signal charge =
                 Motor(Contour{110, 170, 300, 620}.Wobble(11, 0.03f), 3.1f).Swell({0.15f, 0.6f}).Fade(0.1f, 0.1f);
             // The beeps fall at 0, 0.48, 0.87 seconds and so on, each gap being 0.82 of the one
             // before, and rise in pitch with time. The lower limit of 0.07 is also what ends the
             // loop: unlimited, the gaps would add up to no more than 2.67 seconds and never reach
             // 2.95. The last beep starts before 2.95, so it finishes within the sound.
             for (float at = 0, gap = 0.48f; at < 2.95f; at += gap, gap = std::max(gap * 0.82f, 0.07f))
                 charge.Add(at, Tone(Triangle, 0.055f, 880 + 260 * at).Fade(0.004f, 0.02f), 0.7f);
             return charge;
         }},
        {Sound::FoeShoot, 0.55f, -11,
         [](int) {
             const Contour dive = Contour{2400, 150}.Early(4).Wobble(55, 0.08f);
             // The filter follows the dive at three times its pitch, from 7200 down to 450 hertz,
             // so the shot darkens evenly as it falls. The sine runs an octave below.
             return (Tone(Saw, 0.45f, dive).LowPass(dive * 3, 2) + Tone(Sine, 0.45f, dive * 0.5f)).Decay(3).Room(0.2f);
         }},
        {Sound::FoeExplode, 1.1f, -10, [](int) { return (Boom(0.95f, 7) + Crackle(14, 0.6f, 7) * 0.3f).Room(0.2f); }},
    };
}
