/*
 * Picks at random among the chunk kinds whose requirement the number of chunks laid already meets.
 */
#include "game/gameplay/course/ChunkMeta.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/math/Random.h"

ChunkRsc ChunkMeta::GetRandom(std::span<const ChunkMeta> chunkMetas, int currChunks) {
    std::vector<ChunkRsc> eligible;
    // With 3 chunks laid, an entry that requires 3 qualifies and one that requires 4 does not.
    for (const ChunkMeta& meta : chunkMetas)
        if (meta.Req <= currChunks)
            eligible.push_back(meta.Rsc);
    // With no candidate, the error is logged and Crushers stands in, so the caller still has a
    // chunk to lay.
    if (!eligible.empty())
        return Random::Shared().Pick(eligible);

    LogWrap::LogErrorFormat("No chunk metas fulfilled the metadata requirement for current chunks = {0}", currChunks);
    return ChunkRsc::Crushers;
}
