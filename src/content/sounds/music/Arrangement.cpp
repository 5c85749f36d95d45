/*
 * Turns one bar of the written tune into a stack of panned, levelled instrument sounds in a
 * Mixdown. ArrangeCalm and ArrangeIntense read the bar with ReadBar, look up its section, and let
 * the Add helpers lay melody, chords, bass and drums over it, with the section choosing patterns
 * and doublings. ArrangePercussion reads nothing from the tune. No state is kept between bars, so
 * each can be built on its own.
 */
#include "content/sounds/music/Arrangement.h"

#include "content/sounds/synth/Foley.h"
#include "content/sounds/synth/Instruments.h"

namespace Music {

using namespace Synth;

namespace {

enum class Section { Verse, Chorus, Bridge, Tumble };

// Voicing fills the twelve keys from its argument up, so chords stay within 55 to 66 and the
// arpeggio within 67 to 78, without overlapping.
constexpr int ChordOctave = 55;
constexpr int ArpeggioOctave = 67;

// The list follows the order of the score in Tune.cpp, eight bars to a section. Unlike ReadBar
// this does not wrap, so `bar` must be 0 to 47.
Section SectionOf(int bar) {
    using enum Section;
    return std::array{Verse, Chorus, Verse, Bridge, Chorus, Tumble}[bar / SectionBars];
}

bool EndsSection(int bar) {
    return bar % SectionBars == SectionBars - 1;
}

Signal Sounded(Instrument instrument, int key, float quavers) {
    return instrument(Hertz(float(key)), quavers * Quaver);
}

void AddMelody(Mixdown& mix, const Bar& bar, Instrument instrument, int shift, float gain, float pan = 0) {
    for (const Note& note : bar.Melody) {
        // Notes on a beat or longer than one quaver get full weight; a short one between beats
        // drops to 0.88.
        const float accent = note.Start % 2 == 0 || note.Steps > 1 ? 1 : 0.88f;
        mix.Add(note.Start, Sounded(instrument, note.Key + shift, note.Steps - 0.25f), gain * accent, pan);
    }
}

/// A second voice under the melody: the nearest note of the chord that lies at least a third below.
void AddHarmony(Mixdown& mix, const Bar& bar, float gain, float pan) {
    for (const Note& note : bar.Melody) {
        // Voicing returns keys from note.Key - 14 to note.Key - 3, so its last is the highest
        // chord note at least three semitones down: under a 71 with a G chord it picks 67.
        const int key = bar.ChordAt(note.Start).Voicing(note.Key - 14).back();
        mix.Add(note.Start, Sounded(Brass, key, note.Steps - 0.25f), gain, pan);
    }
}

/// Chords between the beats, strummed upwards and fanned out by `width`.
void AddOffbeats(Mixdown& mix, const Bar& bar, Instrument instrument, float gain, float width) {
    for (int quaver = 1; quaver < 8; quaver += 2) {
        const std::vector<int> keys = bar.ChordAt(quaver).Voicing(ChordOctave);
        for (int string = 0; string < 3; ++string)
            mix.Add(quaver + 0.03f * string, Sounded(instrument, keys[string], 0.5f), gain, width * (string - 1));
    }
}

void AddHeldChords(Mixdown& mix, const Bar& bar, Instrument instrument, float gain) {
    for (const int quaver : {0, 4}) {
        const std::vector<int> keys = bar.ChordAt(quaver).Voicing(ChordOctave);
        for (int voice = 0; voice < 3; ++voice)
            mix.Add(quaver, Sounded(instrument, keys[voice], 3.8f), gain, 0.6f * (1 - voice));
    }
}

void AddArpeggio(Mixdown& mix, const Bar& bar, float gain) {
    for (int step = 0; step < 16; ++step) {
        // Three notes cycle against two sides, so a chord note that sounded on the left comes back
        // on the right.
        const int key = bar.ChordAt(step / 2).Voicing(ArpeggioOctave)[step % 3];
        mix.Add(step / 2.f, Sounded(Pluck, key, 0.3f), gain, step % 2 ? 0.7f : -0.7f);
    }
}

/// Plays a pattern of quavers: '1' root, '5' fifth, '8' octave, '>' a step that leads to the next bar, '-' holds.
void AddBass(Mixdown& mix, int index, std::string_view pattern, float gain) {
    const Bar bar = ReadBar(index);
    for (int quaver = 0; quaver < 8; ++quaver) {
        // The pattern must hold eight characters, as each quaver indexes it.
        const char degree = pattern[quaver];
        if (degree == '.' || degree == '-')
            continue;
        const int root = bar.ChordAt(quaver).Root;
        // When the chord changes half-way, the bass states the new root whatever digit the pattern
        // has there, though '>' still wins.
        const bool newChord = quaver == 4 && root != bar.Halves[0].Root;
        int key = root;
        if (degree == '>') {
            const int next = ReadBar(index + 1).Halves[0].Root;
            // A half step below the next root, or a fifth up when the root stays: from C (43) to
            // Am (40) gives 39, from Am to Am gives 47.
            key = next == root ? root + 7 : next - 1;
        } else if (!newChord) {
            key += degree == '5' ? 7 : degree == '8' ? 12 : 0;
        }
        const bool held = quaver < 7 && pattern[quaver + 1] == '-';
        mix.Add(quaver, Sounded(Bass, key, held ? 1.6f : 0.8f), gain);
    }
}

void AddKit(Mixdown& mix, int index) {
    const bool chorus = SectionOf(index) == Section::Chorus;
    mix.Rhythm(SectionOf(index) == Section::Bridge ? "X.....x.X......." : "X...X...X...X...", Kick(), 0.25f);
    mix.Rhythm(chorus ? "x...x...x...x..." : "x.X.x.X.x.X.x.Xx", HiHat(0.05f), 0.12f, 0.35f);
    if (chorus)
        mix.Rhythm("..X...X...X...X.", HiHat(0.2f), 0.11f, 0.35f);
    if (index % SectionBars == 0)
        mix.Add(0, Cymbal(1.6f), 0.12f, -0.4f);

    // In a section's last bar the snare leaves the final four semiquavers free for the toms, which
    // fall from 220 to 130 and cross from right to left.
    if (!EndsSection(index)) {
        mix.Rhythm(index % 4 == 3 ? "....X.......X.xx" : "....X.......X...", Snare(), 0.2f);
        return;
    }
    mix.Rhythm("....X...X.xX....", Snare(), 0.2f);
    for (int tom = 0; tom < 4; ++tom)
        mix.Add(6 + tom / 2.f, HandDrum(220 - 30 * tom), 0.2f, 0.5f - tom / 3.f);
}

} // namespace

Mixdown ArrangeCalm(int index) {
    const Bar bar = ReadBar(index);
    const Section section = SectionOf(index);
    Mixdown mix;

    AddMelody(mix, bar, Marimba, 0, 0.2f);
    if (section == Section::Chorus)
        AddMelody(mix, bar, Whistle, 0, 0.075f);
    else if (section == Section::Bridge)
        AddMelody(mix, bar, Pluck, -12, 0.12f);
    else if (section == Section::Tumble)
        AddMelody(mix, bar, Bell, 12, 0.035f);
    AddOffbeats(mix, bar, Pluck, 0.115f, 0);
    AddBass(mix, index,
            section == Section::Chorus   ? "1-.15-.>"
            : section == Section::Bridge ? "1.5.8.5."
                                         : "1-.1-.5>",
            0.19f);

    mix.Rhythm("X.......X.......", Kick(), 0.2f);
    mix.Rhythm(EndsSection(index) ? "....X.....x.XxXx" : "....X.......X...", Knock(1050), 0.09f);
    mix.Rhythm("x.X.x.X.x.X.x.Xx", Shaker(index), 0.1f);
    return mix;
}

Mixdown ArrangeIntense(int index) {
    const Bar bar = ReadBar(index);
    const Section section = SectionOf(index);
    Mixdown mix;

    AddMelody(mix, bar, Brass, 0, 0.14f, -0.1f);
    AddMelody(mix, bar, Marimba, 0, 0.11f, 0.3f);
    if (section == Section::Bridge) {
        AddMelody(mix, bar, Brass, -12, 0.09f, 0.3f);
    } else if (section == Section::Verse) {
        AddMelody(mix, bar, Bell, 12, 0.04f, 0.5f);
    } else {
        AddHarmony(mix, bar, 0.075f, 0.45f);
        AddMelody(mix, bar, Bell, 12, 0.03f, -0.5f);
    }
    if (section == Section::Chorus)
        AddHeldChords(mix, bar, Brass, 0.028f);
    // Besides the choruses, this picks bars 16 to 23, so the second verse is fuller than the
    // first.
    if (section == Section::Chorus || index / SectionBars == 2)
        AddArpeggio(mix, bar, 0.05f);
    AddOffbeats(mix, bar, Organ, 0.045f, 0.7f);
    AddBass(mix, index,
            section == Section::Chorus   ? "1818181>"
            : section == Section::Bridge ? "1.518.5>"
                                         : "1.81518>",
            0.19f);
    AddKit(mix, index);
    return mix;
}

Mixdown ArrangePercussion() {
    Mixdown mix;
    mix.Rhythm("..X..x.X..X..x..", HandDrum(392), 0.21f, -0.6f);
    mix.Rhythm("x.....X..x....XX", HandDrum(294), 0.22f, -0.3f);
    mix.Rhythm("....X.......X...", Clap(), 0.19f, 0.15f);
    mix.Rhythm("X..X..X...x.X...", Clank(784, 0.14f), 0.11f, 0.6f);
    mix.Rhythm("xxXxxxXxxxXxxxXx", HiHat(0.08f) + Clank(5200, 0.09f) * 0.25f, 0.1f, -0.45f);
    return mix;
}

} // namespace Music
