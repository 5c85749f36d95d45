#pragma once

#include "game/foundation/resources/CourseRsc.h"

#include <span>

/// A kind of chunk that a stream may lay, and from when on.
struct ChunkMeta {
    ChunkRsc Rsc = ChunkRsc::ErrorNotSet;
    int Req = 0; ///< Chunks that the stream must have laid before.

    /// One of those that `currChunks` allows, each entry as likely as the next.
    static ChunkRsc GetRandom(std::span<const ChunkMeta> chunkMetas, int currChunks);
};
