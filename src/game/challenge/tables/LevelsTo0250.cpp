/*
 * Holds the rows that open the campaign, which `ToLevels` expands when `Challenge::Init` builds
 * its table.
 */
#include "game/challenge/tables/LevelRow.h"

std::vector<CL> Challenge::InitToL0250() {
    using namespace LevelTables;
    // `Number` only decides the milestone flag; the level's index comes from its row's position,
    // so the rows must stay in order without gaps. Row 10 becomes a milestone of three chunks: two
    // obstacles and the goal.
    static constexpr Row Rows[] = {
        {1, Easy(Dreadmill)},
        {2, Easy(Crushers)},
        {3, Easy(SweeperRush)},
        {4, Easy(PendulumRun)},
        {5, Easy(SuckerPunch)},
        {6, Easy(Crushers)},
        {7, Easy(Dreadmill)},
        {8, Easy(SweeperRush)},
        {9, Easy(PendulumRun)},
        {10, Easy(Dreadmill), Easy(SuckerPunch)},
        {11, Easy(TotemConga)},
        {12, Easy(SuckerPunch), Easy(TotemConga)},
        {13, Easy(PendulumRun)},
        {14, Easy(Crushers)},
        {15, Easy(Dreadmill), Easy(SuckerPunch)},
        {16, Easy(TotemConga), Easy(Dreadmill)},
        {17, Easy(SuckerPunch)},
        {18, Easy(Dreadmill)},
        {19, Easy(SuckerPunch)},
        {20, Easy(PendulumRun), Easy(Crushers)},
    };
    return ToLevels(Rows);
}
