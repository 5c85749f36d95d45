/*
 * Turns a winner id and a pot into a headline, a sound and this player's share, then pays the
 * share as a coin shower and ends the run. DisplayResult must come before DisplayReward, which
 * pays from what it stored.
 */
#include "game/modes/versus/VsResultMenu.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "BrambleFramework/localisation/LocText.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/events/EventManager.h"
#include "game/modes/versus/VsResult.h"
#include "platform/multiplayer/Multiplayer.h"

#include <utility>

bool VsResultMenu::IsWin() const {
    return WinnerId == Multiplayer::ActorId();
}

bool VsResultMenu::IsDraw() const {
    return WinnerId == VsResult::DrawId;
}

void VsResultMenu::DisplayResult(int winnerId, int pot) {
    WinnerId = winnerId;
    Pot = pot;
    // The match has promised them already, and stored the promise.
    Owed = IsWin() ? Pot : IsDraw() ? Pot / 2 : 0;
    LocResult->SetKey(IsWin() ? VsWin : IsDraw() ? VsDraw : VsLose);
    EvtResult.Invoke(LocResult->GetKey());
    AudioWrap::Play(AudCat::Sfx, AudResult, IsWin() ? ClpWin : ClpLose);
}

Routine VsResultMenu::PayAndEnd() {
    const bool pays = IsWin() || IsDraw();
    // Taking the coins out of Owed here keeps OnAppQuit from delivering them again. A pot of 300
    // passes 300 / 8 = 37 as the second argument, one of 1000 passes 1000 / 16 = 62.
    if (pays)
        EventManager::FireCoinShower(
            CoinShowerEventArgs(std::exchange(Owed, 0), Pot / (Pot >= 500 ? 16 : 8), false, true));
    co_await Seconds(pays ? 4 : 1);
    EventManager::FireGameOver();
    Deactivate();
}

void VsResultMenu::OnAppQuit() {
    if (Owed > 0)
        Coins::Deliver(std::exchange(Owed, 0));
}

void VsResultMenu::Deactivate() {
    Owner().Destroy();
}
