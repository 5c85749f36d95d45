/*
 * Derives the difficulty from the challenge in challenge mode, or else from the number of chunks
 * laid, and uses it to choose which part of a range a random draw covers. The public draws share
 * one template and differ in number type and in which half counts as hard.
 */
#include "game/gameplay/course/Difficulty.h"

#include "engine/math/Random.h"
#include "game/challenge/Challenge.h"
#include "game/foundation/Settings.h"
#include "game/gameplay/course/LevelStream.h"

namespace {

constexpr int LastEasyChunk = 3;
constexpr int LastMedChunk = 6;

template <class Number>
Number Draw(Number min, Number max, Diff diff, bool upperHalfIsHard) {
    if (diff == Diff::Med)
        return Random::Shared().Range(min, max);
    const Number mid = min + (max - min) / 2;
    // Equality flips the choice: Hard with RandHigh and Easy with RandLow both take the upper
    // half. For the integers 1 to 4, mid is 2, so the lower half yields 1 and the upper half 2 or
    // 3.
    const bool upperHalf = (diff == Diff::Hard) == upperHalfIsHard;
    return upperHalf ? Random::Shared().Range(mid, max) : Random::Shared().Range(min, mid);
}

} // namespace

Diff Difficulty::Curr() {
    if (Settings::Mode == GameMode::Challenge)
        return Challenge::CurrDiff();
    const int laid = ChunkTotal();
    // Up to 3 chunks are Easy, 4 to 6 are Med, and from 7 on it is Hard.
    return laid > LastMedChunk ? Diff::Hard : laid > LastEasyChunk ? Diff::Med : Diff::Easy;
}

int Difficulty::ChunkTotal() {
    // Looked up with find, since indexing would add an entry for a stream that has not started.
    const auto entry = LevelStream::ChunkTotal.find(StreamId);
    return entry == LevelStream::ChunkTotal.end() ? 0 : entry->second;
}

int Difficulty::RandHigh(int min, int max, Diff diff) {
    return Draw(min, max, diff, true);
}

float Difficulty::RandHigh(float min, float max, Diff diff) {
    return Draw(min, max, diff, true);
}

int Difficulty::RandLow(int min, int max, Diff diff) {
    return Draw(min, max, diff, false);
}

float Difficulty::RandLow(float min, float max, Diff diff) {
    return Draw(min, max, diff, false);
}
