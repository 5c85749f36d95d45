#pragma once

#include "engine/scene/Component.h"

class RewardEventArgs;
class ScoreEventArgs;
class UnpauseEventArgs;
class VsResultEventArgs;

/// Counts what the player does, in the current or last run and over all time. One stands in the main scene.
class Stats : public Component {
public:
    // Stored when a run is over.
    static inline int TotalJump = 0;
    static inline int TotalKO = 0;
    static inline int TotalRun = 0;    ///< The sum of the final scores.
    static inline float TotalTime = 0; ///< Seconds in control.
    static inline int TotalVictory = 0;
    static inline int TotalVsWin = 0;

    // Stored at once.
    static inline int TotalDailyGift = 0;
    static inline int TotalFreeGift = 0;
    static inline int TotalLikeUs = 0;
    static inline int TotalQuest = 0;
    static inline int TotalRevive = 0;
    static inline int TotalVideoAd = 0;
    static inline int TotalLaunch = 0;
    static inline int TotalShare = 0;

    static inline int LastJump = 0;
    static inline int LastKO = 0;
    static inline int LastRun = 0; ///< The score.
    static inline int LastVictory = 0;
    static inline bool IsCountingTime = false;

    /// Seconds that the player was in control of the current or last run.
    static float LastTime();
    /// Rewards of every kind but revives.
    static int TotalReward();
    /// `TotalTime` as the preferences have it; 0 if that is no possible time.
    static float StoredTime();

    static void OnLaunch();
    /// Loads every total but the launches.
    static void GetFromDisk();
    /// Stores the totals that a run adds to.
    static void StoreToDisk();
    static void Log();

protected:
    void OnCreate() override { GetFromDisk(); }
    void OnEnable() override;
    void OnFrame() override;

private:
    void OnPlay();
    void OnGame();
    void OnPause() { IsCountingTime = false; }
    void OnUnpause(const UnpauseEventArgs& e);
    void OnJump() { ++LastJump; }
    void OnKnockout();
    void OnRevive() { IsCountingTime = true; }
    void OnReward(const RewardEventArgs& e);
    void OnScore(const ScoreEventArgs& e);
    void OnVictory() { ++LastVictory; }
    void OnVsResult(const VsResultEventArgs& e);
    void OnGameOver();
    void OnShare();
};
