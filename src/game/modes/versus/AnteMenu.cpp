/*
 * Prices the stake buttons, enables those the player's coins cover, an exact match included, and
 * passes the chosen index on as a matchmaking event before tweening out.
 */
#include "game/modes/versus/AnteMenu.h"

#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/events/EventManager.h"
#include "game/modes/versus/Versus.h"

void AnteMenu::OnCreate() {
    BackMenu::OnCreate();
    RefreshButtons();
}

void AnteMenu::RefreshButtons() {
    // One index serves all three arrays, so Versus::Antes may hold no more stakes than there are
    // buttons.
    for (std::size_t id = 0; id < Versus::Antes.size(); ++id) {
        BtnAntes[id]->Interactable = Coins::Total >= Versus::Antes[id];
        TxtAntes[id]->Value = std::to_string(Versus::Antes[id]);
    }
}

void AnteMenu::BtnAnte(int anteId) {
    EventManager::FireMatchmake(MatchmakeEventArgs(anteId));
    TwnCol->RunTweenOuts();
}

void AnteMenu::Deactivate() {
    Owner().Destroy();
}
