#pragma once

#include "game/foundation/resources/CourseRsc.h"
#include "game/foundation/resources/ThemedAsset.h"

/// The root of a piece of the course.
class Chunk : public ThemedAsset {
public:
    ChunkRsc RscMesh = ChunkRsc::ErrorNotSet;
    Ref<SceneObject> Endpoint; ///< A child that marks where the next chunk attaches.

protected:
    void OnCreate() override { LoadMesh(RscMesh); }
};
