/*
 * Ties the coin balance to its counter: creation reloads the total and makes this text the one
 * that later changes update.
 */
#include "game/foundation/currency/Coins.h"

#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/avatars/Avatars.h"

int Coins::Mult() {
    return Avatars::IsUnlockOwned(Avatars::PiggyBankIdx) ? 2 : 1;
}

void Coins::OnCreate() {
    Total = Get();
    Purse.Label = Owner().Get<Text>();
    Purse.Pulse = TwnCoinsLink;
}
