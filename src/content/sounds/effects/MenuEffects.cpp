/*
 * Lists the recipes for the sounds of menus, titles and results. Each mixes a few instruments,
 * shifted in time with After and scaled by a factor, and Perform in Sounds.cpp then trims and
 * levels the mix. The factors therefore set only the balance within a sound, while its loudness
 * comes from the decibels in its row. Melodies are strings in which each word takes one step of
 * the given length, and accents are placed by counting those steps.
 */
#include "content/sounds/effects/Effect.h"

using namespace Synth;
using enum Wave;

std::vector<Effect> MenuEffects() {
    // The recipes are plain function pointers, so the lambdas can capture nothing. Pop is the one
    // sound here with several takes: doubling the take in Vary spreads them to 620, 694 and 769
    // hertz.
    return {
        {Sound::ButtonDown, 0.1f, -19, [](int) { return Pop(380) + Knock(520) * 0.3f; }},
        {Sound::ButtonUp, 0.16f, -15, [](int) { return Pop(560) + Pop(840).After(0.04f) * 0.7f + Knock(900) * 0.2f; }},
        {Sound::ScreenIn, 0.3f, -21,
         [](int) {
             // Rises where ScreenOut falls, and pops before the whoosh has ended.
             return Whoosh({500, 1300, 2600}, 0.24f) + Pop(700).After(0.16f) * 0.5f;
         }},
        {Sound::ScreenOut, 0.2f, -24,
         [](int) {
             return Whoosh({2200, 1100, 450}, 0.19f);
         }},
        {Sound::Pop, 0.1f, -17, [](int take) { return Pop(620 * Vary(2 * take)); }, 3},
        {Sound::Alert, 0.5f, -15, [](int) { return Play(Marimba, 0.09f, "D5 A5").Room(0.15f); }},
        {Sound::Refuse, 0.32f, -16, [](int) { return Play(Organ, 0.07f, "Bb3 . G3 -").LowPass(1200); }},
        {Sound::Pause, 0.5f, -14, [](int) { return Play(Marimba, 0.06f, "D6 B5 G5") + Knock(700) * 0.4f; }},
        {Sound::Play, 0.8f, -12,
         [](int) {
             // Five steps of 0.055 seconds make 0.275, so the bell comes in as the sixth note of
             // the run.
             return (Play(Marimba, 0.055f, "G4 B4 D5 G5 B5") + Bell(Hertz("G6"), 0.3f).After(0.275f) * 0.7f +
                     Whoosh({400, 1500, 4000}, 0.45f) * 0.4f)
                 .Room(0.2f);
         }},
        {Sound::Logo, 1.3f, -15,
         [](int) {
             // The two bells strike together on the fifth step, 0.44 seconds in, right after the
             // last marimba note.
             return (Pop(420) + Play(Marimba, 0.11f, ". D5 G5 A5") + Play(Bell, 0.11f, ". . . . D6 - - - - -") * 0.7f +
                     Play(Bell, 0.11f, ". . . . B5 - - - - -") * 0.5f)
                 .Room(0.3f);
         }},
        {Sound::TitleLogo, 1.5f, -13,
         [](int) {
             // Shared by marimba and brass, so that they stay in unison. Its last note is the
             // eighth step, at 0.7 seconds, which is where the sparkle enters; a change to the
             // step or the tune has to move that too.
             const std::string_view hook = ". B4 D5 . G5 . D5 G5 - -";
             return (Boing(190, 0.4f) * 0.7f + Play(Marimba, 0.1f, hook) + Play(Brass, 0.1f, hook) * 0.4f +
                     Sparkle(8, 0.5f).After(0.7f) * 0.25f)
                 .Room(0.25f);
         }},
        {Sound::Tutorial, 0.35f, -13, [](int) { return Pop(520) + Marimba(Hertz("G5"), 0).After(0.03f) * 0.7f; }},
        {Sound::CarouselLoop, 0.6f, -22,
         [](int) {
             // Longer than the loop by the overlap, so that the fading tail from 0.6 to 0.85
             // seconds covers the fade-in at the start.
             Signal cogs = Motor(60, 0.6f + LoopOverlap).Fade(LoopOverlap, LoopOverlap) * 0.08f;
             // Six teeth, 0.1 seconds apart, fill the 0.6 seconds exactly. The pitch alternates by
             // twos and the stress falls on every third tooth, so the pattern closes after six and
             // runs on evenly over the seam.
             for (int tooth = 0; tooth < 6; ++tooth)
                 cogs.Add(0.1f * tooth, Knock(tooth % 2 ? 430 : 520), tooth % 3 ? 0.7f : 1);
             return cogs;
         }},
        {Sound::CarouselStop, 0.35f, -16,
         [](int) { return Knock(480) + Thump(110, 0.12f) * 0.6f + Boing(330, 0.28f).After(0.03f) * 0.25f; }},
        {Sound::Banner, 0.75f, -15,
         [](int) {
             return Whoosh({500, 1800, 900}, 0.3f) * 0.7f + Play(Bell, 0.08f, ". . G5 D6 -").Room(0.2f);
         }},
        {Sound::GameOver, 1.2f, -15,
         [](int) {
             // The boing falls on the sixth step, 0.55 seconds in, together with the last note of
             // both marimba and bass.
             return (Play(Marimba, 0.11f, "D5 B4 Bb4 A4 . G4") + Play(Bass, 0.11f, "G3 . . D3 . G2 - -") * 0.7f +
                     Boing(130, 0.45f).After(0.55f) * 0.3f)
                 .Room(0.2f);
         }},
        {Sound::NewBest, 1.5f, -12,
         [](int) {
             // The second part keeps the rhythm of the first at a lower pitch. Both reach their
             // long last note on the eighth step, at 0.595 seconds, and the cymbal joins them
             // there.
             return (Play(Brass, 0.085f, "G4 B4 D5 G5 . E5 A5 B5 - - - -") +
                     Play(Brass, 0.085f, "D4 G4 B4 D5 . C5 F#5 G5 - - - -") * 0.6f + Cymbal(0.9f).After(0.6f) * 0.4f +
                     Sparkle(10, 0.6f, 1).After(0.6f) * 0.3f)
                 .Room(0.25f);
         }},
        {Sound::LevelWin, 1.5f, -12,
         [](int) {
             // The bells double the brass an octave higher. The cymbal's 0.63 seconds are seven
             // steps of 0.09, where all three parts hold their last note.
             return (Play(Brass, 0.09f, "B4 D5 . G5 . E5 F#5 G5 - - -") +
                     Play(Bell, 0.09f, "B5 D6 . G6 . E6 F#6 G6 - - -") * 0.4f +
                     Play(Bass, 0.09f, "G2 - . C3 . D3 - G2 - - -") * 0.7f + Cymbal(0.8f).After(0.63f) * 0.4f)
                 .Room(0.25f);
         }},
        {Sound::ReviveOffer, 0.9f, -16, [](int) { return Play(Bell, 0.09f, "E5 A5 B5 E6 - -").Room(0.3f); }},
    };
}
