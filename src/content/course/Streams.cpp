#include "content/course/Streams.h"

#include "engine/scene/SceneObject.h"
#include "game/gameplay/course/LevelStream.h"

void AddStreams(SceneObject& scene) {
    scene.AddChild("Course").Add<LevelStream>().ChunkRscs = {
        {ChunkRsc::Crushers, 0},     {ChunkRsc::PendulumRun, 0}, {ChunkRsc::Billboards, 0},
        {ChunkRsc::SweeperAlley, 1}, {ChunkRsc::BootRun, 1},     {ChunkRsc::TotemConga, 2},
        {ChunkRsc::SweeperRush, 3},  {ChunkRsc::Wheels, 3},      {ChunkRsc::TotemCascade, 4},
    };
}
