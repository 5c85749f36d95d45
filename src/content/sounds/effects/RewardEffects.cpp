/*
 * Lists the recipes for coins, shields, gifts and prizes. The sounds that come in showers take
 * their pitch from one shared scale, indexed by take, while the others carry their own melodies.
 * The number of takes in a row and the offset that its recipe adds must together stay inside that
 * scale.
 */
#include "content/sounds/effects/Effect.h"

#include <array>

using namespace Synth;
using enum Wave;

namespace {

/// Takes of a shower climb a five-note scale, so that they chime together in any order.
float ScaleStep(int take) {
    // Five notes, so the index must lie between 0 and 4, and nothing checks it. Coin adds 2 and
    // has three takes, reaching 4 exactly; the sounds with five takes use the whole scale.
    constexpr std::array Notes{"G5", "A5", "B5", "D6", "E6"};
    return Hertz(Notes[take]);
}

Signal Chime(float hertz) {
    // Two bells, the second a fifth higher. It enters at 0.06 seconds and the first is cut at
    // 0.09, so they overlap briefly instead of leaving a gap. The clank adds a little metal an
    // octave above the first.
    return Bell(hertz, 0).Cut(0.09f) + Bell(hertz * 1.5f, 0.15f).After(0.06f) + Clank(hertz * 2, 0.05f) * 0.25f;
}

/// The glassy swell of a shield.
Signal Shimmer(const Contour& hertz, float seconds) {
    // Wobbled once and then shared, so that the three tones waver together as one voice.
    const Contour pitch = hertz.Wobble(13, 0.02f);
    // The top tone is slightly off the octave: at 784 hertz it sounds at about 1576 instead of
    // 1568, which keeps it from blending in fully.
    return (Tone(Sine, seconds, pitch) + Tone(Sine, seconds, pitch * 1.5f) * 0.5f +
            Tone(Sine, seconds, pitch * 2.01f) * 0.3f)
        .Swell(Contour{0, 1, 0.4f, 0}.Early(1.4f));
}

} // namespace

std::vector<Effect> RewardEffects() {
    return {
        {Sound::Coin, 0.5f, -13, [](int take) { return Chime(ScaleStep(take + 2)).Room(0.12f); }, 3},
        {Sound::MegaCoin, 1, -11,
         [](int) {
             // The bells climb in steps of 0.05 seconds and reach the top note at 0.2, where the
             // sparkle sets in. The low marimba note gives the run some body.
             return (Play(Bell, 0.05f, "G5 B5 D6 G6 B6 - - - -") + Marimba(Hertz("G4"), 0.3f) +
                     Sparkle(9, 0.5f, 2).After(0.2f) * 0.3f)
                 .Room(0.2f);
         }},
        {Sound::CoinSpawn, 0.14f, -19,
         [](int take) { return Pop(ScaleStep(take)) + Clank(ScaleStep(take) * 2, 0.12f) * 0.4f; }, 5},
        {Sound::CoinCollect, 0.3f, -19, [](int take) { return Bell(ScaleStep(take) * 2, 0); }, 5},
        {Sound::ShieldPickup, 0.8f, -13,
         [](int) {
             return (Pop(500) + Shimmer({390, 700, 784}, 0.55f) + Sparkle(5, 0.3f, 3).After(0.2f) * 0.3f).Room(0.2f);
         }},
        {Sound::ShieldSpawn, 0.16f, -19,
         [](int take) { return Pop(ScaleStep(take) / 2) + Shimmer(ScaleStep(take), 0.15f) * 0.3f; }, 4},
        {Sound::ShieldCollect, 0.3f, -19,
         [](int take) { return Shimmer(ScaleStep(take), 0.25f) * 0.5f + Bell(ScaleStep(take), 0); }, 4},
        {Sound::ShieldEquip, 0.7f, -15,
         [](int) {
             // The swell ends on 587 hertz, which is D5, and the bell answers an octave above it.
             return (Shimmer({200, 480, 587}, 0.4f) + Bell(Hertz("D6"), 0.1f).After(0.22f) * 0.7f).Room(0.2f);
         }},
        {Sound::ShieldPay, 0.8f, -13,
         [](int) {
             // The three pitches of the swell are D5, G5 and D6, the same notes that the bells
             // play, so the two agree.
             return (Shimmer({587, 784, 1175}, 0.45f) * 0.7f + Play(Bell, 0.07f, "D5 G5 D6 -")).Room(0.2f);
         }},
        {Sound::Gift, 1, -13,
         [](int) {
             // The three rests hold the bells back until 0.18 seconds, after the whoosh has ended
             // and the pop has sounded.
             return (Whoosh({1500, 4000}, 0.16f) * 0.4f + Pop(450).After(0.1f) +
                     Play(Bell, 0.06f, ". . . D5 G5 B5 D6 G6 - -") * 0.6f)
                 .Room(0.25f);
         }},
        {Sound::QuestDone, 1, -13,
         [](int) {
             // The rests put the bell on the fifth step, with the last marimba note, 0.36 seconds
             // in.
             return (Play(Marimba, 0.09f, "C5 E5 D5 F#5 G5") + Play(Bell, 0.09f, ". . . . B5 - - -") * 0.6f +
                     Sparkle(6, 0.35f, 4).After(0.4f) * 0.25f)
                 .Room(0.2f);
         }},
        // The hammer winds up, strikes, and the chest creaks open three quarters of a second in.
        {Sound::PrizeSmash, 1.3f, -11,
         [](int) {
             // The whoosh begins at 0.55 seconds, as the ratchet ends, and still sounds when the
             // blow lands at 0.7. The three parts of the blow are shifted as one group, so they
             // cannot drift apart.
             return (Ratchet(10, 0.55f, 620) * 0.35f + Whoosh({400, 1500, 700}, 0.2f).After(0.55f) * 0.4f +
                     (Thump(70, 0.35f) + Clank(310, 0.5f) * 0.6f + Boom(0.35f) * 0.4f).After(0.7f) +
                     Squeak({500, 620, 900}, 0.22f).After(0.85f) * 0.2f)
                 .Room(0.15f);
         }},
        {Sound::PrizeReveal, 1.6f, -12,
         [](int) {
             // The delay of 0.24 seconds is three brass steps of 0.08, so cymbal and sparkle burst
             // on the long chord, while the pop goes with the first short one.
             Signal fanfare = Cymbal(1.2f).After(0.24f) * 0.5f + Sparkle(14, 0.9f, 5).After(0.24f) * 0.35f + Pop(400);
             // One string for each voice, all in the same rhythm. Read downwards, they give a D
             // major chord twice and then a G major one.
             for (const char* part :
                  {"D5 D5 . B5 - - - - - - -", "A4 A4 . G5 - - - - - - -", "F#4 F#4 . D5 - - - - - - -"})
                 fanfare.Add(0, Play(Brass, 0.08f, part), 0.6f);
             return std::move(fanfare).Room(0.25f);
         }},
    };
}
