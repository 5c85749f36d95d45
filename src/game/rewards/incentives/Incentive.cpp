/*
 * Wires an incentive button to its label and click, and gives the derived classes their shared
 * ways to pay, report and highlight. A click locks the button and then runs the derived
 * `Activate`.
 */
#include "game/rewards/incentives/Incentive.h"

#include "BrambleFramework/localisation/LocText.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "BrambleFramework/util/Numbers.h"
#include "engine/math/Random.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/events/EventManager.h"

void Incentive::OnCreate() {
    TxtIncentive = Owner().Parent()->GetInChildren<Text>();
    TwnText = TxtIncentive->Owner().Get<TweenCollection>();
    LocIncentive = TxtIncentive->Owner().Get<LocText>();
    // `GetTextKey` and `IsComplete` are virtual and are called from here, so a derived class must
    // have ready whatever they read before it calls this method.
    LocIncentive->SetKey(GetTextKey());

    BtnIncentive = Owner().Get<Button>();
    BtnIncentive->Interactable = IsComplete();
    BtnIncentive->OnClick.Add(*this, &Incentive::ClkIncentive);
}

void Incentive::ClkIncentive() {
    // Locked before `Activate` runs, so a second click cannot claim the same offer again.
    BtnIncentive->Interactable = false;
    Activate();
}

void Incentive::FireOffer() const {
    EventManager::FireOffer(OfferEventArgs(Source));
}

void Incentive::FireReward() const {
    EventManager::FireReward(RewardEventArgs(Source));
}

void Incentive::PayCoins(int amount, int iconRep) const {
    EventManager::FireCoinShower({amount, iconRep, true});
    FireReward();
}

int Incentive::DrawCoins(int min, int max) {
    // Rounding up can reach `max` itself: from 200 and 300, a draw of 201 gives 210 and one of 291
    // gives 300.
    return Util::RoundUp(Random::Shared().Range(min, max), CoinRounding);
}

void Incentive::SetIcon(IncentImg icon) const {
    Owner().GetInChildren<IncentiveImg>()->Set(icon);
}

void Incentive::RunHighlight() const {
    TwnText->RunTweenLoops();
}

void Incentive::StopHighlight() const {
    TwnText->StopTweenLoops();
    TxtIncentive->Tint = Colors::White;
}
