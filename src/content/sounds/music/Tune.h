#pragma once

#include "content/sounds/synth/Notes.h"

#include <array>

namespace Music {

inline constexpr int BarCount = 48;
inline constexpr int SectionBars = 8;
inline constexpr float Beat = 60.f / 155; ///< Seconds.
inline constexpr float Quaver = Beat / 2;

struct Chord {
    int Root = 0; ///< The key of its bass note.
    bool Minor = false;
    bool Seventh = false;

    /// Its notes in the octave that begins at the key `lowest`, rising.
    std::vector<int> Voicing(int lowest) const;
};

/// One bar of the tune; its steps are quavers.
struct Bar {
    std::vector<Synth::Note> Melody;
    std::array<Chord, 2> Halves;

    const Chord& ChordAt(int quaver) const { return Halves[quaver / 4]; }
};

/// The tune goes round: the bar after the last is the first.
Bar ReadBar(int index);

} // namespace Music
