#pragma once

#include "game/foundation/Keys.h"
#include "game/rewards/incentives/IncentiveTimed.h"

/// Coins once a day, and at once for a new player who cannot afford the first prize. While locked it counts down.
class FreeGift : public IncentiveTimed {
public:
    static constexpr int Cooldown = 86'399;
    static constexpr const char* KeyFreeGift = "FreeGift";
    static constexpr const char* KeyNextFreeGift = "FreeGiftNext";
    static constexpr Keys::Key KeyLastActivation = Keys::LastFreeGift;

    FreeGift() : IncentiveTimed("freegift") {}

    static bool IsAvailable() { return IsCooldownComplete(KeyLastActivation, Cooldown) || NeedsSecondAvatar(); }
    /// Now and then, so that the player sees how long there is to wait.
    static bool IsReminder();
    static bool NeedsSecondAvatar();

    std::string GetTextKey() const override { return KeyFreeGift; }
    bool IsComplete() const override { return IsAvailable(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void Activate() override;

private:
    Routine UpdateProperties();
    static Routine NotifyDelay(float delay);

    static inline DateTime LastActivation;
};
