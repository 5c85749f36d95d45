#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Keys.h"
#include "game/foundation/currency/Balance.h"

/// The coin balance, for any code at any time. As a component, on a text, it is the counter that shows the balance.
class Coins : public Component {
public:
    static constexpr int MaxCoins = 999'999;
    static constexpr int Mega = 5; ///< Coins in a mega coin, before the multiplier.

    static inline int Total = 0;
    Ref<TweenCollection> TwnCoinsLink; ///< Its loops are the pulse of a growing balance.

    /// What earning code multiplies its amounts by; `Add` does not.
    static int Mult();

    /// The balance in the preferences.
    static int Get() { return Purse.Stored(); }
    /// Writes `Total` to the preferences.
    static void Set() { Purse.Store(); }
    /// Whatever would pass the cap is lost.
    static void Add(int num) { Purse.Add(num); }
    /// Coins that are won but still on their way to the counter count as stored at once, so that the game may be
    /// killed before they arrive. Only the shower that brings them keeps the promise, by `Deliver`; any other coins
    /// that land meanwhile are added as ever.
    static void Promise(int num) { Purse.Promise(num); }
    static void Deliver(int num) { Purse.Deliver(num); }
    static void Withdraw(int num) { Purse.Withdraw(num); }
    /// More than there is logs an error and takes nothing.
    static void Subtract(int num) { Purse.Subtract(num); }
    static bool CanSubtract(int num) { return Purse.CanSubtract(num); }
    static void Refresh(bool animate) { Purse.Refresh(animate); }

protected:
    void OnCreate() override;
    void OnStart() override { Refresh(false); }

private:
    static inline Balance Purse{Total, MaxCoins, Keys::Coins, "coins"};
};
