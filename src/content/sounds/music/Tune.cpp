#include "content/sounds/music/Tune.h"

#include <algorithm>
#include <string>

namespace Music {

namespace {

/// The tune is written in C and sounds in G, the key of the game's chimes and jingles.
constexpr int Transposition = -5;
constexpr int LowestBass = 40;

struct WrittenBar {
    std::string_view Chords;
    std::string_view Melody;
};

// A run can begin at the first, third, fifth or sixth section, so each of those opens with a hook.
// clang-format off
constexpr std::array<WrittenBar, BarCount> Score{{
    // The verse: a hop, a skip and a stumble.
    {"C",     "E5  G5  .   C6  .   G5  D#5 E5"},
    {"Am",    "A5  -   .   G5  .   E5  C5  ."},
    {"F",     "F5  A5  .   C6  .   A5  G#5 A5"},
    {"G",     "B5  -   .   A5  .   G5  D5  ."},
    {"C",     "E5  G5  .   C6  .   G5  D#5 E5"},
    {"Am",    "A5  -   .   A5  B5  C6  D6  E6"},
    {"Dm G",  "D6  -   A5  .   B5  -   G5  ."},
    {"C C7",  "C6  -   G5  E5  C5  .   .   G5"},
    // The chorus: long strides across the beat.
    {"F",     "A5  -   -   C6  -   -   A5  G5"},
    {"G",     "B5  -   -   D6  -   -   B5  A5"},
    {"Em",    "G5  .   G5  A5  B5  -   G5  ."},
    {"Am",    "C6  -   B5  -   A5  -   E5  ."},
    {"F",     "F5  -   -   A5  -   -   C6  -"},
    {"G",     "D6  -   -   B5  -   -   G5  -"},
    {"C",     "E6  .   E6  D6  C6  .   G5  A5"},
    {"C G7",  "C6  -   -   .   G5  F5  D5  D#5"},
    // The verse again, with its gaps filled in.
    {"C",     "E5  G5  .   C6  .   G5  D#5 E5"},
    {"Am",    "A5  -   C6  G5  .   E5  D5  C5"},
    {"F",     "F5  A5  .   C6  .   A5  G#5 A5"},
    {"G",     "B5  -   D6  A5  .   G5  F5  D5"},
    {"C",     "E5  G5  .   C6  .   G5  C6  D6"},
    {"Am",    "E6  -   .   C6  .   A5  B5  C6"},
    {"Dm G",  "D6  C6  A5  F5  G5  A5  B5  ."},
    {"C E7",  "C6  -   .   C6  B5  -   G#5 ."},
    // The bridge: on tiptoe, in the minor.
    {"Am",    "A4  .   C5  .   E5  D#5 E5  ."},
    {"Am",    "A5  .   .   E5  C5  B4  A4  ."},
    {"Dm",    "D5  .   F5  .   A5  G#5 A5  ."},
    {"E7",    "B5  .   .   G#5 E5  D5  B4  ."},
    {"Am",    "A4  .   C5  .   E5  D#5 E5  ."},
    {"F",     "F5  .   A5  .   C6  B5  A5  ."},
    {"D7",    "F#5 .   A5  .   D6  .   C6  ."},
    {"G C7",  "B5  G5  A5  B5  C6  -   Bb5 G5"},
    // The chorus again, reaching higher.
    {"F",     "A5  -   -   C6  -   -   A5  G5"},
    {"G",     "B5  -   -   D6  -   -   B5  A5"},
    {"Em",    "G5  .   G5  A5  B5  -   D6  ."},
    {"Am",    "E6  -   D6  -   C6  -   A5  ."},
    {"F",     "A5  -   -   C6  -   -   F6  -"},
    {"G",     "D6  -   -   B5  -   -   D6  -"},
    {"C",     "E6  .   E6  D6  C6  .   D6  E6"},
    {"C7",    "C6  -   -   -   .   G5  A5  Bb5"},
    // The tumble: calls, and answers that fall downstairs.
    {"F",     "A5  A5  .   A5  .   F5  C6  -"},
    {"Fm",    "Ab5 Ab5 .   Ab5 .   F5  C6  -"},
    {"C",     "G5  G5  .   E6  .   C6  G5  -"},
    {"A7",    "A5  G5  E5  C#5 A4  -   .   ."},
    {"D7",    "D5  F#5 A5  C6  .   A5  C6  -"},
    {"G7",    "B5  A5  G5  F5  D5  -   .   ."},
    {"C A7",  "E5  .   G5  .   A5  .   C#6 ."},
    {"Dm G7", "D6  .   A5  F5  G5  .   F5  D5"},
}};
// clang-format on

/// The key of the same note in the octave that begins at `lowest`.
int InOctave(int key, int lowest) {
    return lowest + ((key - lowest) % 12 + 12) % 12;
}

Chord ReadChord(std::string_view name) {
    const int root = Synth::KeyOf(std::string{name.front(), '3'}) + Transposition;
    return {.Root = InOctave(root, LowestBass), .Minor = name.ends_with('m'), .Seventh = name.ends_with('7')};
}

} // namespace

std::vector<int> Chord::Voicing(int lowest) const {
    // A seventh takes the place of the root, which the bass has.
    std::vector keys{Root + (Seventh ? 10 : 0), Root + (Minor ? 3 : 4), Root + 7};
    for (int& key : keys)
        key = InOctave(key, lowest);
    std::ranges::sort(keys);
    return keys;
}

Bar ReadBar(int index) {
    const WrittenBar& written = Score[index % BarCount];
    const auto chords = Synth::Words(written.Chords);
    Bar bar{Synth::ReadLine(written.Melody), {ReadChord(chords.front()), ReadChord(chords.back())}};
    for (Synth::Note& note : bar.Melody)
        note.Key += Transposition;
    return bar;
}

} // namespace Music
