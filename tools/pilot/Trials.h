#pragma once

#include "game/foundation/resources/CourseRsc.h"

#include <vector>

class Pilot;

/// Which chunks to try, and how often.
struct Trials {
    std::vector<ChunkRsc> Kinds;
    int FirstSeed = 1;
    int Seeds = 20;
    int Jobs = 1; ///< Runs at the same time.

    /// Every kind with something to get past.
    static std::vector<ChunkRsc> AllKinds();

    /// Plays each kind at each difficulty on each seed, as the first chunk of a run, and prints a table.
    /// Whether every run got through.
    bool Run(Pilot& pilot) const;
};
