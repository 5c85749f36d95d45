#pragma once

#include "game/rewards/incentives/Incentive.h"

/// The button that opens the prize machine, once. Until the player can pay, it shows how many coins are missing.
class WinPrize : public Incentive {
public:
    static constexpr int CoinsReq = 500; ///< The price of a turn.
    static constexpr const char* RewardKey = "winprize";

    WinPrize() : Incentive(RewardKey) {}

    static bool IsAvailable();

    std::string GetTextKey() const override { return "WinPrize"; }
    bool IsComplete() const override;

protected:
    void OnStart() override { StartRoutine(Refresh()); }
    void Activate() override;

private:
    Routine Refresh();
    void RefreshCoinsToGo();

    bool Rewarded = false;
};
