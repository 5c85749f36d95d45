/*
 * Chooses the offers that follow a run, builds a button for each and brings them in one after
 * another. `Select` fixes the kinds and their order, `Attach` turns each kind into a component on
 * the template's button, and `FollowUp` then decides whether a further screen opens.
 */
#include "game/rewards/incentives/Incentiviser.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/ui/controls/Button.h"
#include "game/challenge/Challenge.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/rewards/avatars/AvatarTrial.h"
#include "game/rewards/incentives/DailyGift.h"
#include "game/rewards/incentives/EarnCoins.h"
#include "game/rewards/incentives/FreeGift.h"
#include "game/rewards/incentives/LikeUs.h"
#include "game/rewards/prize/WinPrize.h"
#include "game/rewards/promo/Promo.h"
#include "game/rewards/quests/Quest.h"
#include "game/services/RecordManager.h"
#include "game/services/sharing/ShareMenu.h"
#include "game/services/social/CompeteMenu.h"

std::vector<Incent> Incentiviser::Select() {
    std::vector<Incent> kinds;
    if (FreeGift::IsAvailable() || FreeGift::IsReminder())
        kinds.push_back(Incent::FreeGift);
    if (WinPrize::IsAvailable())
        kinds.push_back(Incent::WinPrize);
    if (DailyGift::IsAvailable())
        kinds.push_back(Incent::DailyGift);
    // The kinds above are added without a look at `Max`; from here on an offer needs a free place.
    // With a free gift and a prize already in, a quest takes the third place and the video is not
    // considered. The size is tested first so that a full list never asks `Quest`, since asking
    // can have effects.
    if (kinds.size() < Max && Quest::IsAvailable())
        kinds.push_back(Incent::Quest);
    if (kinds.size() < Max && EarnCoins::IsAvailable())
        kinds.push_back(Incent::EarnCoins);
    return kinds;
}

Routine Incentiviser::Spawn(Ref<SceneObject> parent, TemplatePtr pfbIncentive) {
    std::vector<Ref<TweenCollection>> entrances;
    // `Select` runs once for the whole spawn. A second call would draw again and could give a
    // different list.
    for (const Incent kind : Select()) {
        SceneObject& root = pfbIncentive->Instantiate(parent.Get());
        root.Name = ToString(kind);
        entrances.emplace_back(root.Get<TweenCollection>());
        Attach(root.GetInChildren<Button>()->Owner(), kind);
    }
    // The buttons all exist before the first entrance starts, so the waits between entrances only
    // space out the animation.
    for (const Ref<TweenCollection>& entrance : entrances) {
        entrance->RunTweenIns();
        co_await Seconds(IncentiveGap);
    }
    // The screen may have been closed earlier in this very frame.
    if (!parent->IsDoomed())
        FollowUp(!entrances.empty());
}

void Incentiviser::Attach(SceneObject& button, Incent kind) {
    switch (kind) {
    case Incent::DailyGift:
        button.Add<DailyGift>();
        break;
    case Incent::EarnCoins:
        button.Add<EarnCoins>();
        break;
    case Incent::FreeGift:
        button.Add<FreeGift>();
        break;
    case Incent::LikeUs:
        button.Add<LikeUs>();
        break;
    case Incent::Quest:
        button.Add<Quest>();
        break;
    case Incent::WinPrize:
        button.Add<WinPrize>();
        break;
    default:
        LogWrap::LogErrorFormat("Unhandled incentive type {0}", kind);
    }
}

void Incentiviser::FollowUp(bool anyButton) {
    // The order is the priority, and one branch at most is taken. The end of a challenge and an
    // unrewarded promo go ahead even when there are buttons; the trial, compete and share screens
    // come up only when there are none.
    if (Settings::Mode == GameMode::Challenge && Challenge::Completed())
        EventManager::FireChallenge({Chal::End, Challenge::GetLogicalLevel()});
    else if (Promo::IsAvailable())
        EventManager::FirePromo(PromoEventArgs({Promo::GetUnrewarded()}));
    else if (anyButton)
        return;
    else if (AvatarTrial::IsAvailable())
        AvatarTrial::Activate();
    else if (CompeteMenu::IsAvailable())
        EventManager::FireCompete();
    else if (!RecordManager::Record && ShareMenu::IsAvailable())
        EventManager::FireShare();
}
