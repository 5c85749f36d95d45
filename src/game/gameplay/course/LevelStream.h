#pragma once

#include "engine/scene/SceneObject.h"
#include "game/gameplay/course/ChunkMeta.h"

#include <map>

class ChunkEventArgs;

/// Lays chunks end to end, one as the run begins and one for each load trigger passed, and drops the oldest.
///
/// The course draws from the shared generator only while a chunk is being laid. Whatever must draw later takes a
/// generator of its own then, so equal seeds give equal courses at any frame rate and pace of play.
class LevelStream : public Component {
public:
    /// For each stream id, the chunks laid since that stream last started.
    static inline std::map<int, int> ChunkTotal;

    int Id = 0; ///< 0 is the course itself, which the difficulty and the campaign follow.
    std::vector<ChunkMeta> ChunkRscs;
    ChunkRsc ChunkDebug = ChunkRsc::ErrorNotSet; ///< When set, it is laid every time but for a level's goal.
    int ChunkLimit = 3;                          ///< The most chunks kept alive.
    Vector3 DefaultEndpoint{};                   ///< Where in the world the first chunk goes.

    /// The chunks that are alive, oldest first.
    const std::vector<Ref<SceneObject>>& GetChunks() const { return Chunks; }

    void Activate();
    void Deactivate();
    void LoadChunk(ChunkRsc rsc);

protected:
    void OnEnable() override;

private:
    void OnChunk(const ChunkEventArgs& e);
    void OptimiseChunks(int limit);

    std::vector<Ref<SceneObject>> Chunks;
    Ref<SceneObject> Endpoint; ///< Where the next chunk goes; none outside a run.
};
