/*
 * Runs the campaign from two separate positions: `Won`, the stored progress, and the cursor made
 * of `CursorLevel` and `ChunkId`, which runs ahead as the course is laid. `Init` must come first,
 * since it builds the table that the cursor walks. `Reset` brings the cursor back to `Won`,
 * `NextChunk` moves it on, and only `LevelCompleted` stores new progress.
 */
#include "game/challenge/Challenge.h"

#include "BrambleFramework/crypto/SecurePrefs.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Keys.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerRagdoll.h"

#include <algorithm>

void Challenge::Init() {
    Table.clear();
    // The sets are appended in order, because a level's position in the table is its identity.
    for (const auto levelSet : {InitToL0250, InitToL0500, InitToL0750, InitToL1000, InitToL1250})
        std::ranges::move(levelSet(), std::back_inserter(Table));

    EventManager::OnGame.Subscribe(&LevelStart);
    EventManager::OnRestart.Subscribe(&Reset);

    Won = SecurePrefs::GetInt(Keys::Challenge);
    LogWrap::LogFormat(LogCat::Game, "Challenge ID from disk is {0}", Won);
    Won = Validate(Won);
    LogWrap::LogFormat(LogCat::Game, "Challenge ID after error checking is {0}", Won);
    Reset();
}

std::string Challenge::GetProgress() {
    return Format("{0}/{1}", Completed() ? LevelCount() : GetLogicalLevel(), LevelCount());
}

// With five sets of 250, -3 becomes 0 and 2000 becomes 1250.
int Challenge::Validate(int cid) {
    // Not by the table, since a cloud save may be merged, and written back, before that is built.
    return std::clamp(cid, 0, LevelSets * LevelSetSize);
}

void Challenge::Merge(int cid) {
    Won = Validate(std::max(cid, Won));
}

void Challenge::Reset() {
    CursorLevel = Won;
    ChunkId = ChunkInit;
}

// In a level of two chunks, going from chunk 1 to 2 moves on to chunk 0 of the next level. After
// the last level the cursor is pinned at `LevelCount()`, where `Level()` must not be called.
void Challenge::Increment() {
    ++ChunkId;
    if (Completed()) {
        CursorLevel = LevelCount();
        ChunkId = 0;
    } else if (ChunkId >= std::ssize(Level().Chunks)) {
        ++CursorLevel;
        ChunkId = 0;
    }
}

ChunkRsc Challenge::NextChunk() {
    Increment();
    return Completed() ? ChunkRsc::ChallengeWin : Level().Chunks[ChunkId].Rsc;
}

Diff Challenge::CurrDiff() {
    // Before any chunk was handed out, the one about to be laid answers.
    return Completed() ? Diff::Med : Level().Chunks[std::max(ChunkId, 0)].Dif;
}

// Reached both from `OnGame` and from a `ChallengeTrigger` in the course.
void Challenge::LevelStart() {
    if (Settings::Mode == GameMode::Challenge)
        EventManager::FireChallenge({Chal::Start, GetLogicalLevel()});
}

void Challenge::LevelCompleted() {
    // Fired before `Won` goes up, so the event carries the number of the level just beaten.
    EventManager::FireChallenge({Chal::Complete, GetLogicalLevel()});
    ++Won;
    SecurePrefs::SetInt(Keys::Challenge, Won);
    LogWrap::LogFormat(LogCat::Game, "Player has progressed to challenge ID {0}", Won);
}

void Challenge::LevelEnd() {
    auto* ragdoll = Scene::FindWithTag<PlayerRagdoll>(Tags::Player);
    Player::ForceKnockout(KoReason);
    if (ragdoll)
        ragdoll->AddForce({-250, 500, 0});
}
