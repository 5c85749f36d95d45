/*
 * Turns a fixed table of hand-made levels into a Campaign that is indexed by level number. Each
 * row gives a number and the chunks of that level in playing order, and HandMadeLevels copies them
 * into the entry of that number. Levels without a row keep an empty list, so the result is a
 * partial campaign that does not yet meet the length rules. The rows and CampaignRules describe
 * some of the same levels, so an edit to a row has to be compared with the rules that name its
 * number.
 */
#include "game/challenge/tables/LevelRow.h"
#include "levels/CampaignRules.h"

namespace {

using namespace LevelTables;

// clang-format off
constexpr Row Rows[] = {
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
    {31, Easy(SweeperRush), Easy(TotemConga), Easy(TotemConga)},
    {40, Easy(Crushers), Easy(BigBalls), Easy(SweeperRush)},
    {51, Med(Crushers)},
    {57, Med(SuckerPunch), Med(SpikePit), Med(SweeperRush)},
    {100, Easy(PendulumHop), Easy(TotemConga), Med(SpikePit)},
    {250, Easy(SpinCycle), Easy(SpinCycle), Easy(Sliders)},
    {251, Med(SpikePit)},
    {263, Easy(BootRun), Easy(BootRun)},
    {270, Med(BootRun), Med(BootRun), Easy(Wheels)},
    {350, Easy(Billboards), Easy(SuckerPunch), Med(Goalposts)},
    {500, Easy(TotemCascade), Easy(SpikePit), Easy(PendulumRun)},
    {501, Med(SweeperAlley), Easy(Billboards)},
    {502, Med(Wheels), Easy(Sliders)},
    {503, Med(SpinCycle), Easy(SweeperRush)},
    {504, Easy(SweeperAlley), Med(Billboards)},
    {505, Easy(Crushers), Easy(Crushers)},
    {506, Easy(Billboards), Easy(TotemConga)},
    {507, Easy(BigBalls), Easy(PendulumHop)},
    {508, Easy(Sliders), Med(PendulumHop)},
    {509, Easy(SweeperAlley), Easy(SpikePit)},
    {510, Med(Crushers), Med(Billboards), Easy(Wheels)},
    {741, Easy(SpikePit), Easy(Sliders)},
    {742, Easy(BootRun)},
    {743, Med(PendulumHop), Easy(SuckerPunch)},
    {744, Med(SweeperRush)},
    {745, Easy(BigBalls)},
    {746, Easy(Billboards), Easy(Sliders)},
    {747, Easy(SweeperAlley), Easy(Goalposts)},
    {748, Med(Billboards), Easy(Crushers)},
    {749, Easy(BootRun), Med(Dreadmill)},
    {750, Hard(Wheels), Easy(TotemConga), Med(TotemConga)},
    {751, Med(SuckerPunch), Med(Dreadmill)},
    {752, Easy(SuckerPunch)},
    {753, Easy(Goalposts), Med(SpikePit)},
    {754, Easy(SweeperRush)},
    {755, Med(SpinCycle), Med(Wheels)},
    {756, Easy(Wheels), Easy(SweeperRush)},
    {757, Easy(Wheels), Hard(PendulumHop), Easy(PendulumHop)},
    {758, Med(Wheels), Med(Billboards), Med(Dreadmill), Med(SpikePit)},
    {759, Med(Crushers), Med(PendulumHop), Hard(SpikePit)},
    {760, Hard(SuckerPunch), Hard(TotemCascade), Easy(Goalposts), Hard(Billboards), Easy(SpinCycle)},
    {1000, Hard(TotemCascade), Med(SuckerPunch), Hard(Goalposts), Med(SweeperRush), Med(Wheels)},
    {1001, Easy(SuckerPunch)},
    {1002, Med(TotemConga), Med(SweeperRush)},
    {1003, Easy(PendulumRun)},
    {1004, Easy(PendulumRun), Easy(TotemConga)},
    {1005, Med(Dreadmill), Easy(Dreadmill)},
    {1006, Easy(SuckerPunch)},
    {1007, Med(PendulumRun), Hard(SweeperRush), Easy(SweeperRush)},
    {1008, Med(SweeperRush), Easy(PendulumRun), Med(SuckerPunch), Med(Dreadmill)},
    {1009, Med(SuckerPunch), Hard(SweeperRush), Hard(Dreadmill), Med(Crushers)},
    {1010, Hard(PendulumRun), Easy(Dreadmill), Med(TotemConga), Med(SuckerPunch), Med(TotemConga)},
    {1241, Easy(SuckerPunch)},
    {1242, Easy(Crushers)},
    {1243, Med(SweeperRush)},
    {1244, Med(SuckerPunch)},
    {1245, Med(Crushers)},
    {1246, Easy(Crushers), Med(SuckerPunch)},
    {1247, Med(SweeperRush), Easy(SweeperRush), Med(SweeperRush)},
    {1248, Easy(TotemConga), Hard(PendulumRun), Easy(TotemConga)},
    {1249, Easy(Dreadmill), Med(SweeperRush), Med(SweeperRush), Hard(SweeperRush)},
    {1250, Hard(Dreadmill), Hard(Dreadmill), Hard(PendulumRun), Hard(SuckerPunch), Hard(Crushers), Hard(SuckerPunch)},
};
// clang-format on

} // namespace

// Level 1250 shows how table and rules meet: its row has six Hard chunks, WantedLength asks for
// six, and HardPerLevel expects one tenth level with six Hard ones. Dropping a chunk from the row
// would break both rules.
Campaign HandMadeLevels() {
    // The extra entry lets level numbers serve as indexes and gives level 1 an empty list as its
    // predecessor. Indexing is not bounds-checked, so row numbers must stay within 1 to
    // LevelCount.
    Campaign campaign(LevelCount + 1);
    // Chunks are appended, so two rows with the same number would merge into one longer level.
    // Entries marked ErrorNotSet are left out, because Place::Length takes the size of the list as
    // the number of chunks.
    for (const Row& row : Rows)
        for (const CC& chunk : row.Obstacles)
            if (chunk.Rsc != ErrorNotSet)
                campaign[row.Number].push_back(chunk);
    return campaign;
}
