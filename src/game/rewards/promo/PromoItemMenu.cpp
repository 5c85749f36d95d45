/*
 * Fills a row from its definition and pays the reward after the link was opened. Activation
 * disables the button, starts a half-second wait and opens the link; if the app pauses or resumes
 * during that wait, LaunchedApp is set and the routine pays.
 */
#include "game/rewards/promo/PromoItemMenu.h"

#include "BrambleFramework/localisation/LocText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/foundation/events/EventManager.h"

void PromoItemMenu::Set(PromoDefPtr def) {
    Def = std::move(def);
    Owner().Name = ToString(Def->Id);
    Refresh();
}

void PromoItemMenu::Refresh() {
    ImgIcon->Source = Def->Icon;
    LocAction->SetKey(Def->LocKey);
    const int reward = Def->GetReward();
    PnlReward->SetActive(reward > 0);
    ImgLink->Owner().SetActive(reward <= 0);
    if (reward > 0)
        TxtReward->Value = std::to_string(reward);
    if (Def->ComingSoon)
        BtnAction->Interactable = false;
}

void PromoItemMenu::Activate() {
    if (!Def->IsRewarded()) {
        BtnAction->Interactable = false;
        StartRoutine(DelayedReward(0.5f));
    }
    Def->OpenLink();
}

Routine PromoItemMenu::DelayedReward(float waitTime) {
    IsOpening = true;
    co_await Seconds(waitTime);
    if (LaunchedApp) {
        // The reward has to be read before SetRewarded, after which GetReward returns 0.
        EventManager::FireCoinShower({Def->GetReward(), 0, true});
        Def->SetRewarded();
        Refresh();
    }
    IsOpening = false;
}
