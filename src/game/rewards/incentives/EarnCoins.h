#pragma once

#include "game/rewards/incentives/Incentive.h"

class VideoEndEventArgs;

/// Coins for a video that is watched to its end.
class EarnCoins : public Incentive {
public:
    static constexpr int MaxClaims = 5; ///< In one launch of the game.

    EarnCoins() : Incentive("earncoins") {}

    static bool IsAvailable();

    std::string GetTextKey() const override { return "EarnCoins"; }
    bool IsComplete() const override { return true; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Activate() override;

private:
    void OnVideoEnd(const VideoEndEventArgs& e);

    static inline int Claims = 0;

    int Amt = 0;  ///< With `Mult` counted in.
    int Mult = 1; ///< This button's own luck, from 1 to 4.
};
