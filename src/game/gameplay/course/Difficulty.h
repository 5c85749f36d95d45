#pragma once

#include "game/foundation/Diff.h"

#include <utility>
#include <vector>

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

    template <class Number>
    using Ranges = std::vector<std::pair<Number, Number>>;

    /// For developers: logs draws of both kinds from a fixed set of ranges, at every difficulty.
    static void Test();
    static void TestRand(const Ranges<int>& pairs, bool high);
    static void TestRand(const Ranges<float>& pairs, bool high);

private:
    static constexpr int StreamId = 0;
};
