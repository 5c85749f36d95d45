/*
 * Offers the button for the prize machine. A routine checks the balance each second and updates
 * the missing amount until the price is covered, then makes the button usable and highlights it.
 * Activation fires the prize event.
 */
#include "game/rewards/prize/WinPrize.h"

#include "BrambleFramework/localisation/LocText.h"
#include "engine/math/Random.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/events/EventManager.h"
#include "game/rewards/avatars/Avatars.h"

namespace {

constexpr float TeaseChance = 0.25f; ///< Of being shown to a player who cannot pay.

} // namespace

bool WinPrize::IsAvailable() {
    return !Avatars::IsUnlockOwned(Avatars::ZonkGirlIdx) || Coins::Total >= CoinsReq ||
           Random::Shared().Value() < TeaseChance;
}

bool WinPrize::IsComplete() const {
    return Coins::Total >= CoinsReq && !Rewarded;
}

Routine WinPrize::Refresh() {
    while (!IsComplete()) {
        RefreshCoinsToGo();
        co_await Seconds(1);
    }
    BtnIncentive->Interactable = true;
    LocIncentive->SetKey(GetTextKey());
    RunHighlight();
    FireOffer();
}

void WinPrize::RefreshCoinsToGo() {
    // The clamp keeps the number between 0 and the price: with 380 coins it shows 120.
    LocIncentive->SetKeyVars("CoinsToGo", {std::clamp(CoinsReq - Coins::Total, 0, CoinsReq)});
}

void WinPrize::Activate() {
    // Set before the event goes out, so that IsComplete is already false by then.
    Rewarded = true;
    EventManager::FirePrize(PrizeEventArgs(true));
    StopHighlight();
}
