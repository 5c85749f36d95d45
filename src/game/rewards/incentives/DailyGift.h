#pragma once

#include "game/rewards/incentives/Incentive.h"

/// A fixed gift of coins. It is switched off, and never offered.
class DailyGift : public Incentive {
public:
    static constexpr int Amount = 500;

    DailyGift() : Incentive("dailygift") {}

    static bool IsAvailable() { return false; }

    std::string GetTextKey() const override { return "FreeGift"; }
    bool IsComplete() const override { return true; }

protected:
    void OnCreate() override {
        Incentive::OnCreate();
        SetIcon(IncentImg::Coin);
    }
    void Activate() override { PayCoins(Amount); }
};
