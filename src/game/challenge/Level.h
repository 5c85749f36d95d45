#pragma once

#include "game/foundation/Diff.h"
#include "game/foundation/resources/CourseRsc.h"

#include <vector>

/// One chunk of a campaign level.
struct CC {
    ChunkRsc Rsc = ChunkRsc::ErrorNotSet;
    Diff Dif = Diff::Easy; ///< In force while the chunk is being set up.

    auto operator<=>(const CC&) const = default;
};

/// One campaign level.
struct CL {
    bool Milestone = false; ///< True of every tenth level.
    std::vector<CC> Chunks; ///< In the order they are laid; the last is the goal.
};
