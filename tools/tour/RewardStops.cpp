/*
 * Brings up reward screens for the tour by calling the game's own menus and events. OfferMore and
 * OfferAsBefore are a pair that share the game-over menu's middle panel and the server time.
 * CloseMachine needs the prize menu that OpenMachine or PlayMachine has brought up.
 */
#include "tour/RewardStops.h"

#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/Settings.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/events/EventManager.h"
#include "game/menus/MainCanvas.h"
#include "game/menus/run/GameOverMenu.h"
#include "game/rewards/incentives/Incentiviser.h"
#include "game/rewards/prize/PrizeMenu.h"
#include "game/rewards/prize/WinPrize.h"
#include "game/rewards/quests/QuestTracker.h"

void Tour::OfferMore() {
    Settings::SetServerTime(DateTime::UtcNow());
    const GameOverMenu& menu = *Scene::Find<GameOverMenu>();
    // Hidden, not destroyed: being inactive is how OfferAsBefore tells these from the offers added
    // below.
    for (SceneObject* offer : menu.PnlMiddle->Children())
        offer->SetActive(false);
    for (const Incent kind : {Incent::FreeGift, Incent::Quest, Incent::EarnCoins}) {
        SceneObject& offer = menu.PfbIncentive->Instantiate(menu.PnlMiddle.Get());
        Incentiviser::Attach(offer.GetInChildren<Button>()->Owner(), kind);
        offer.Get<TweenCollection>()->RunTweenIns();
    }
    // Once claimed, it counts down.
    menu.PnlMiddle->GetInChildren<Incentive>()->ClkIncentive();
}

void Tour::OfferAsBefore() {
    for (SceneObject* offer : Scene::Find<GameOverMenu>()->PnlMiddle->Children()) {
        if (offer->IsActive())
            offer->Destroy();
        else
            offer->SetActive(true);
    }
    QuestTracker::Clear();
    Settings::SetServerTime(DateTime::Min());
}

void Tour::ShowQuestNotice() {
    QuestTracker::Refresh();
    const MainCanvas& host = *Scene::Find<MainCanvas>();
    host.PfbQuestMenu->Instantiate(&host.Owner());
}

void Tour::ListPromotions() {
    EventManager::FirePromo(PromoEventArgs(EnumValues<PromoItem>()));
}

void Tour::OpenMachine() {
    EventManager::FirePrize(PrizeEventArgs(true));
}

// Adds the price of one go first, so that the press does not depend on what the player had. The
// prize menu must be in the scene once OpenMachine returns, as it is looked up at once.
void Tour::PlayMachine() {
    Coins::Add(WinPrize::CoinsReq);
    OpenMachine();
    Scene::Find<PrizeMenu>()->ClkPrize();
}

void Tour::CloseMachine() {
    Scene::Find<PrizeMenu>()->ClkDone();
}
