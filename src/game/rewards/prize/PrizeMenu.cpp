/*
 * Leads the player through one turn: the prize button gives way to the machine's animation, whose
 * callback shows the done button and the name of an avatar that was won. Leaving fires the closing
 * prize event, to which the machine and its camera listen.
 */
#include "game/rewards/prize/PrizeMenu.h"

#include "BrambleFramework/localisation/LocText.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/rewards/prize/PrizeMachine.h"
#include "game/services/social/SocialManager.h"

void PrizeMenu::OnCreate() {
    Machine = Scene::FindWithTag<PrizeMachine>(Tags::PrizeMachine);
}

void PrizeMenu::ClkPrize() {
    BtnPrize->Owner().SetActive(false);
    BtnPrizeBg->Owner().SetActive(false);
    // With no machine in the scene no turn is played and no price taken, so the way out is offered
    // at once.
    if (!Machine)
        return BtnDone->Owner().SetActive(true);
    CallbackList<> onComplete;
    onComplete.Add(*this, &PrizeMenu::OnPrizeRewarded);
    Machine->Play(std::move(onComplete));
}

void PrizeMenu::OnPrizeRewarded() {
    BtnDone->Owner().SetActive(true);
    // The name is empty after shields, and then the panel is not opened.
    if (Machine && !Machine->PrizeName.empty()) {
        TxtPrize->SetKey(Machine->PrizeName);
        PnlPrize->SetActive(true);
    }
    SocialManager::ReportAchievement(GPGSIds::achievement_prize_machine, 100, false);
}

void PrizeMenu::ClkDone() {
    EventManager::FirePrize(PrizeEventArgs(false));
    Deactivate();
}
