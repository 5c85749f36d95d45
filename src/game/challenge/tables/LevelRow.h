#pragma once

#include "game/challenge/Challenge.h"

#include <span>

/// The vocabulary of the level tables, which tools/generate-levels writes.
namespace LevelTables {

using enum ChunkRsc;

/// A level without its goal. Unused places stay unset.
struct Row {
    int Number;
    CC Obstacles[6];
};

constexpr CC Easy(ChunkRsc kind) {
    return {kind, Diff::Easy};
}

constexpr CC Med(ChunkRsc kind) {
    return {kind, Diff::Med};
}

constexpr CC Hard(ChunkRsc kind) {
    return {kind, Diff::Hard};
}

/// The rows as levels, each with its goal.
std::vector<CL> ToLevels(std::span<const Row> rows);

} // namespace LevelTables
