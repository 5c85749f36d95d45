/*
 * Lists the recipes for the versus screens, from the search to the result. Delays are multiples of
 * the melody's step, so that added hits fall on its notes; a change of tempo has to change both.
 */
#include "content/sounds/effects/Effect.h"

using namespace Synth;
using enum Wave;

std::vector<Effect> VersusEffects() {
    // The search melody has eight steps of 0.2 seconds, exactly the 1.6 of its loop, so the beat
    // runs on over the seam. The echo of the room is folded back to the start.
    return {
        {Sound::VersusSearchLoop, 1.6f, -23,
         [](int) { return (Play(Marimba, 0.2f, "G4 . D5 . A4 . D5 E5") + Play(Bell, 0.2f, "G6") * 0.15f).Room(0.3f); }},
        {Sound::VersusFound, 1.2f, -12,
         [](int) {
             const Signal gong = Clank(880, 0.8f);
             // The second gong comes one brass step later, on the G4.
             return (Thump(80, 0.3f) + gong + gong.After(0.17f) + Play(Brass, 0.17f, "D4 G4 - -") * 0.6f).Room(0.2f);
         }},
        {Sound::VersusCount, 0.3f, -14, [](int) { return Knock(880) + Marimba(Hertz("A5"), 0); }},
        {Sound::VersusTimeout, 0.8f, -13,
         [](int) {
             // The two horns are a tritone apart, which makes the buzz harsh.
             return (Play(Brass, 0.09f, "A3 . A3 - - - -") + Play(Brass, 0.09f, "Eb4 . Eb4 - - - -")).Room(0.15f);
         }},
        {Sound::VersusWin, 1.9f, -12,
         [](int) {
             // All three parts land on their last note at the eleventh step, 0.95 seconds in,
             // where cymbal and kick strike.
             return (Play(Brass, 0.095f, "D5 . B4 D5 G5 . E5 G5 A5 . B5 - - - - -") +
                     Play(Brass, 0.095f, "B4 . G4 B4 E5 . C5 E5 F#5 . G5 - - - - -") * 0.6f +
                     Play(Bass, 0.095f, "G2 - . . C3 - . . D3 . G2 - - - - -") * 0.8f +
                     (Cymbal(0.9f) * 0.5f + Kick()).After(0.95f))
                 .Room(0.25f);
         }},
        // A muted horn runs out of breath.
        {Sound::VersusLose, 1.6f, -14,
         [](int) {
             const Contour droop = Contour{Hertz("Bb3"), Hertz("A3"), Hertz("D3")}.Wobble(7, 0.025f);
             // Four steps of 0.14 seconds make 0.56, so the droop takes over just as the tune
             // ends. It lasts 0.8 seconds, and the pop closes it at 1.35.
             return (Play(Brass, 0.14f, "G4 . D4 Eb4").LowPass(1300, 2) +
                     Tone(Saw, 0.8f, droop)
                             .LowPass(Contour{1400, 350}.Wobble(7, 0.3f), 3)
                             .Fade(0.02f, 0.3f)
                             .After(0.56f) *
                         0.7f +
                     Pop(200).After(1.35f) * 0.7f)
                 .Room(0.15f);
         }},
    };
}
