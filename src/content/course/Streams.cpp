#include "content/course/Streams.h"

#include "engine/scene/SceneObject.h"
#include "game/gameplay/course/LevelStream.h"

void AddStreams(SceneObject& scene) {
    using enum ChunkRsc;
    // What can be read at a glance comes first, and what needs a jump or a ride later.
    scene.AddChild("Course").Add<LevelStream>().ChunkRscs = {
        {Crushers, 0},     {PendulumRun, 0}, {Billboards, 0}, {Dreadmill, 0},  {Goalposts, 0},
        {SweeperAlley, 1}, {BootRun, 1},     {SpikePit, 1},   {TotemConga, 2}, {SuckerPunch, 2},
        {SpinCycle, 2},    {SweeperRush, 3}, {Wheels, 3},     {ScoopRun, 3},   {PendulumHop, 3},
        {TotemCascade, 4}, {BigBalls, 4},    {Sliders, 5},    {Short, 5},
    };
}
