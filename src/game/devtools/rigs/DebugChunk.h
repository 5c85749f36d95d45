#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/resources/CourseRsc.h"

class LevelStream;
class Text;

/// Holds a stream, its kinds of chunk and the text that names them. It has no behaviour.
class DebugChunk : public Component {
public:
    Ref<LevelStream> ObstacleStream;
    Ref<Text> TxtChunk;
    std::vector<ChunkRsc> ChunkVals;
};
