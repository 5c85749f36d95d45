#pragma once

#include "game/challenge/Level.h"

/// The campaign: its levels, the player's progress, and the cursor that feeds the course chunk by chunk.
/// The course is laid ahead of the player, so the cursor may already be in the level after the one being played.
class Challenge {
public:
    static constexpr int Milestone = 10; ///< Every level whose number is a multiple of this is a milestone.

    /// Builds the table and restores the progress.
    static void Init();

    /// Index 0 is level 1.
    static const std::vector<CL>& Levels() { return Table; }
    /// The index of the cursor's level; the number of levels once it has passed the last.
    static int LevelId() { return CursorLevel; }
    /// How many levels are won, which is also the index of the first unbeaten one.
    static int ChallengeId() { return Won; }
    /// The cursor has passed the last level.
    static bool Completed() { return CursorLevel >= LevelCount(); }
    /// The number of the level that the player is on, counted from 1.
    static int GetLogicalLevel() { return Won + 1; }
    /// As in "42/1250".
    static std::string GetProgress();

    /// `cid` brought into the range of possible progress.
    static int Validate(int cid);
    /// Takes a cloud save's progress if it is further. Neither the cursor nor the stored value moves.
    static void Merge(int cid);

    /// Puts the cursor before the first chunk of the first unbeaten level.
    static void Reset();
    static void Increment();
    /// Steps the cursor and gives the chunk under it; only goals once the campaign is completed.
    static ChunkRsc NextChunk();
    /// The difficulty of the chunk that was last handed out.
    static Diff CurrDiff();

    /// Announces the level that the player is starting, in the campaign's mode only.
    static void LevelStart();
    /// Counts the current level as won, and stores that.
    static void LevelCompleted();
    /// Ends the run after the last level by throwing the avatar off its feet.
    static void LevelEnd();

private:
    static constexpr int LevelSets = 5;
    static constexpr int LevelSetSize = 250;
    static constexpr int ChunkInit = -1;
    static constexpr std::string_view KoReason = "ChallengeEnd";

    static std::vector<CL> InitToL0250();
    static std::vector<CL> InitToL0500();
    static std::vector<CL> InitToL0750();
    static std::vector<CL> InitToL1000();
    static std::vector<CL> InitToL1250();

    static int LevelCount() { return int(Table.size()); }
    /// Only while the campaign is not completed.
    static const CL& Level() { return Table[CursorLevel]; }

    static inline std::vector<CL> Table;
    static inline int CursorLevel = 0;
    static inline int ChunkId = ChunkInit;
    static inline int Won = 0;
};
