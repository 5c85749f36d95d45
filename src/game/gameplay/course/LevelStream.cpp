/*
 * Builds the course as a queue of chunks joined at a moving end point. Activate resets the stream
 * and fires a chunk event with its own id; that event, like those of the load triggers, reaches
 * LoadChunk by way of OnChunk. LoadChunk counts the chunk, places it, moves the end point on and
 * trims the queue, and a restart empties everything.
 */
#include "game/gameplay/course/LevelStream.h"

#include "BrambleFramework/util/Loading.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/course/Chunk.h"

void LevelStream::OnEnable() {
    Listen(EventManager::OnPlay, &LevelStream::Activate);
    Listen(EventManager::OnRestart, &LevelStream::Deactivate);
    Listen(EventManager::OnChunk, &LevelStream::OnChunk);
}

void LevelStream::Activate() {
    Deactivate();
    Endpoint = SceneObject::Create(Owner().Name + "Endpoint");
    Endpoint->SetPosition(DefaultEndpoint);
    EventManager::FireChunk(ChunkEventArgs(Id));
}

void LevelStream::Deactivate() {
    if (Endpoint)
        Endpoint->Destroy();
    Endpoint = nullptr;
    // A limit of 0 removes all the chunks.
    OptimiseChunks(0);
    ChunkTotal[Id] = 0;
}

void LevelStream::OnChunk(const ChunkEventArgs& e) {
    if (e.StreamId != Id)
        return;
    // The goal must be both an override and ChallengeWin to get past ChunkDebug; other overrides
    // give way to it.
    const bool isGoal = e.Override && e.Chunk == ChunkRsc::ChallengeWin;
    if (!isGoal && ChunkDebug != ChunkRsc::ErrorNotSet)
        LoadChunk(ChunkDebug);
    else
        LoadChunk(e.Override ? e.Chunk : ChunkMeta::GetRandom(ChunkRscs, ChunkTotal[Id]));
}

void LevelStream::LoadChunk(ChunkRsc rsc) {
    // Without an end point there is no run, so a stray event neither lays nor counts a chunk.
    if (!Endpoint)
        return;
    // Counted first, since the chunk's contents read the difficulty as they are created.
    ++ChunkTotal[Id];
    const TemplatePtr source = Util::LoadResourceGO(ResourceNames::Get(rsc));
    if (!source)
        return;

    SceneObject& laid = source->Instantiate(Endpoint->Position(), Endpoint->Rotation(), &Owner());
    Chunks.emplace_back(laid);
    // The marker's pose becomes the next chunk's, so turns and slopes carry on from piece to
    // piece.
    if (const Chunk* chunk = laid.Get<Chunk>(); chunk && chunk->Endpoint)
        Endpoint->SetPose(chunk->Endpoint->Position(), chunk->Endpoint->Rotation());
    OptimiseChunks(ChunkLimit);
}

void LevelStream::OptimiseChunks(int limit) {
    while (!Chunks.empty() && std::ssize(Chunks) > limit) {
        // A chunk may have been destroyed elsewhere; its empty entry still has to leave the queue.
        if (Chunks.front())
            Chunks.front()->Destroy();
        Chunks.erase(Chunks.begin());
    }
}
