#pragma once

#include "engine/core/NamedEnum.h"

#include <string>

class ScoreEventArgs;

NAMED_ENUM(QuestGoal, Jump, KO, Run, Victory);

/// The one standing quest, which counts over any number of runs. It is stored on each restart, and on quitting.
class QuestTracker {
public:
    static inline QuestGoal Goal = QuestGoal::Jump;
    static inline std::string TextKey; ///< Of the goal's text, which takes the status.
    static inline int Progress = -1;   ///< -1 without a quest, so that none counts as complete.
    static inline int Target = 0;      ///< 0 without a quest.
    static inline int RewardAmt = 0;   ///< Coins, before the multiplier.

    static void Init();
    /// Draws a quest, unless one runs.
    static void Refresh();
    /// Ends the quest, also in the preferences.
    static void Clear();

    static bool IsActive() { return Target > 0; }
    static bool IsComplete() { return Progress >= Target; }
    /// As "3/15".
    static std::string Status();

    static void GetFromDisk();
    static void StoreToDisk();
    static void Log();

private:
    static void SetRandomDetails();
    static void SetFixedDetails();
    static void StopCounting();
    static void Advance(int amount);
    static void ClampProgress();

    static void OnJump() { Advance(1); }
    static void OnKO() { Advance(1); }
    static void OnScore(const ScoreEventArgs& e);
    static void OnVictory() { Advance(1); }
};
