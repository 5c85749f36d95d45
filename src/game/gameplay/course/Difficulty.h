#pragma once

#include "game/foundation/Diff.h"

/// How hard the course is at present, and the draws from the shared generator that lean with it.
/// Integer ranges leave out their upper bound; float ranges include it.
class Difficulty {
public:
    Difficulty() = delete;

    static Diff Curr();
    /// The chunks of the course laid in this run.
    static int ChunkTotal();

    /// From the lower half of the range on `Easy`, all of it on `Med`, and the upper half on `Hard`.
    static int RandHigh(int min, int max, Diff diff = Curr());
    static float RandHigh(float min, float max, Diff diff = Curr());
    /// The other way round.
    static int RandLow(int min, int max, Diff diff = Curr());
    static float RandLow(float min, float max, Diff diff = Curr());

private:
    static constexpr int StreamId = 0;
};
