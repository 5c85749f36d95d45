/*
 * Lists the recipes for the sounds of obstacles, which are also the material for the looping
 * cycles. Sounds::AddCycle places a sound by its accent, the last number in a row, so that number
 * has to match the moment in the recipe when the blow lands or the sweep peaks. Whoever moves a
 * blow by changing its After must change the accent with it. The two loops at the end have no
 * accent and are built to close on themselves after one second.
 */
#include "content/sounds/effects/Effect.h"

using namespace Synth;
using enum Wave;

namespace {

/// A steady sound of one second that loops.
Signal Steady(Signal sound) {
    // The fade-out lies over the fade-in once the loop is folded, so the sound neither dips to
    // silence nor clicks at the seam.
    return std::move(sound).Fade(LoopOverlap, LoopOverlap);
}

constexpr float SteadyLength = 1 + LoopOverlap;

Signal Air(float seconds) {
    // The decay quiets the end by itself, so only the start is faded, over 15 milliseconds, to
    // take off its edge.
    return Noise(seconds, 3).BandPass({4200, 2400}, 1.2f).Decay(3.5f).Fade(0.015f, 0);
}

} // namespace

std::vector<Effect> ObstacleEffects() {
    // After the recipe come the number of takes and the accent. The 1 has to be written out
    // wherever an accent follows it. WindUp's accent of 0.45 is the full length of its ratchet, so
    // a cycle places the end of the winding.
    return {
        {Sound::WindUp, 0.5f, -19, [](int) { return Ratchet(7, 0.45f, 640); }, 1, 0.45f},
        {Sound::Slam, 0.6f, -13,
         [](int) {
             // The whoosh leads in, and the whole blow is shifted by 0.1 seconds as one group, the
             // same figure as the accent.
             return Whoosh({900, 350}, 0.14f) * 0.35f +
                    (Thump(62, 0.42f) + Knock(210) * 0.7f + Boom(0.3f) * 0.3f + Clank(170, 0.35f) * 0.25f).After(0.1f);
         },
         1, 0.1f},
        {Sound::Punch, 0.55f, -14,
         [](int) {
             return Whoosh({600, 1900}, 0.14f) * 0.5f +
                    (Thump(115, 0.16f) + Clap() * 0.4f + Boing(290, 0.4f) * 0.35f).After(0.1f);
         },
         1, 0.1f},
        {Sound::Kick, 0.5f, -14,
         [](int) {
             // The foot lands at 0.16 seconds, while the whoosh, 0.26 seconds long, is still going
             // and follows through.
             return Whoosh({350, 1300, 700}, 0.26f) * 0.7f +
                    (Thump(95, 0.2f) + Squeak({420, 700}, 0.14f) * 0.5f).After(0.16f);
         },
         1, 0.16f},
        {Sound::Piston, 0.4f, -16,
         [](int) { return Air(0.2f) + (Thump(120, 0.14f) + Clank(390, 0.25f) * 0.4f).After(0.08f); }, 1, 0.08f},
        {Sound::Hiss, 0.45f, -22, [](int) { return Air(0.45f); }},
        {Sound::Spikes, 0.5f, -16,
         [](int) {
             return Whoosh({2500, 6500}, 0.12f) * 0.5f + (Clank(1480, 0.4f) * 0.7f + Knock(380)).After(0.06f);
         },
         1, 0.06f},
        {Sound::Retract, 0.3f, -21,
         [](int) {
             // Here the accent marks the knock at the end of the travel, not its start.
             return Whoosh({3200, 900}, 0.2f) * 0.6f + Knock(300).After(0.17f);
         },
         1, 0.17f},
        {Sound::Swing, 0.9f, -17,
         [](int) {
             // The pitch and the swell both peak at the middle of their points, hence an accent of
             // 0.45 in a sound of 0.9 seconds.
             return Whoosh({200, 330, 720, 340, 190}, 0.9f) +
                    Tone(Triangle, 0.9f, {95, 130, 85}).Swell({0, 0.1f, 1, 0.1f, 0}) * 0.2f;
         },
         1, 0.45f},
        {Sound::Swish, 0.36f, -17,
         [](int) {
             return Whoosh({500, 900, 2000, 950, 500}, 0.36f);
         },
         1, 0.18f},
        {Sound::Creak, 0.4f, -21,
         [](int) {
             return Tone(Saw, 0.38f, {38, 75, 55}).BandPass({750, 1150}, 9).LowPass(2500).Swell({0, 1, 0.8f, 0});
         },
         1, 0.2f},
        {Sound::Slide, 0.9f, -21,
         [](int) {
             return (Motor({90, 150, 155, 95}, 0.9f) + Noise(0.9f).BandPass(900)).Swell({0, 0.8f, 1, 0.8f, 0});
         },
         1, 0.45f},
        {Sound::Shuffle, 0.6f, -20,
         [](int) {
             return Whoosh({350, 650, 350}, 0.55f) * 0.35f + Ratchet(4, 0.48f, 240).After(0.05f);
         },
         1, 0.3f},
        {Sound::Clunk, 0.2f, -20, [](int) { return Thump(105, 0.15f) + Knock(290); }},
        {Sound::Scoop, 0.65f, -17,
         [](int) {
             // The boing enters at 0.27 seconds, just ahead of the accent at 0.28.
             return Whoosh({280, 700, 1500}, 0.55f) + Boing(260, 0.35f).After(0.27f) * 0.35f;
         },
         1, 0.28f},
        {Sound::RollLoop, 1, -19,
         [](int) {
             // Only the rumble needs the cross-fade. The seven knocks are scattered over the one
             // second of the loop, and any that rings past its end is folded back. A chance of 0.5
             // gives a knock at 215 hertz.
             return Steady(Noise(SteadyLength).LowPass(300, 1.5f).Swell(Contour(3).Wobble(5, 0.5f))) +
                    Scatter(7, 1, 2, [](float chance) { return Knock(150 + 130 * chance); }) * 0.4f;
         }},
        {Sound::BeltLoop, 1, -23,
         [](int) {
             Signal belt = Steady(Motor(72, SteadyLength)) * 0.3f;
             // Eight slats lie 0.125 seconds apart, the last at 0.875. Their number must stay
             // even, or two knocks of the same pitch would meet at the seam. The divisor is a
             // float because a whole one would put them all at zero.
             for (int slat = 0; slat < 8; ++slat)
                 belt.Add(slat / 8.f, Knock(slat % 2 ? 330 : 390), 0.5f);
             return belt;
         }},
    };
}
