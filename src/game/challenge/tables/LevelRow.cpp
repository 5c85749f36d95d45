/*
 * Expands table rows into levels, skipping unset places and appending the goal, so that even an
 * empty row yields one chunk.
 */
#include "game/challenge/tables/LevelRow.h"

std::vector<CL> LevelTables::ToLevels(std::span<const Row> rows) {
    std::vector<CL> levels;
    levels.reserve(rows.size());
    for (const Row& row : rows) {
        CL& level = levels.emplace_back(row.Number % Challenge::Milestone == 0);
        for (const CC& chunk : row.Obstacles)
            if (chunk.Rsc != ErrorNotSet)
                level.Chunks.push_back(chunk);
        level.Chunks.push_back(Easy(ChallengeWin));
    }
    return levels;
}
