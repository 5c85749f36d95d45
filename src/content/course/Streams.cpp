#include "content/course/Streams.h"

#include "engine/scene/SceneObject.h"
#include "game/gameplay/course/LevelStream.h"

void AddStreams(SceneObject& scene) {
    scene.AddChild("Course").Add<LevelStream>().ChunkRscs = {{ChunkRsc::Crushers, 0}};
}
