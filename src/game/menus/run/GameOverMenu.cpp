/*
 * Prepares the buttons for the platform at creation, starts the incentives once the menu starts,
 * and turns clicks into events or calls to the social services. While a prize is open the menu is
 * invisible and takes no input, and a restart is refused.
 */
#include "game/menus/run/GameOverMenu.h"

#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/foundation/events/EventManager.h"
#include "game/rewards/incentives/Incentiviser.h"
#include "game/services/social/SocialManager.h"

void GameOverMenu::OnCreate() {
    // OnPrize uses this reference untested, so the object must carry a canvas group.
    CanvasGrp = Owner().Get<CanvasGroup>();
    if (Application::Platform() == Device::Android) {
        ImgAchievements->Source = SprAchievementsAos;
        ImgLeaderboards->Source = SprLeaderboardsAos;
    }
    // The editor keeps the buttons even without support, so the full layout can be seen there.
    if (!SocialManager::IsSupported() && !Application::IsEditor()) {
        BtnAchievements->Owner().Destroy();
        BtnLeaderboards->Owner().Destroy();
        TfmShare->SetSiblingIndex(0);
    }
}

void GameOverMenu::OnEnable() {
    Listen(EventManager::OnPrize, &GameOverMenu::OnPrize);
}

void GameOverMenu::OnStart() {
    StartRoutine(Incentiviser::Spawn(PnlMiddle, PfbIncentive));
}

void GameOverMenu::ClkRestart() {
    // A second click after the restart finds the object doomed, so only one restart is fired from
    // here.
    if (Owner().IsDoomed() || IsPrizeOpen)
        return;
    EventManager::FireRestart();
    Deactivate();
}

void GameOverMenu::ClkShare() {
    EventManager::FireShare();
}

void GameOverMenu::ClkOptions() {
    EventManager::FireOptions();
}

void GameOverMenu::ClkAchievements() {
    StartRoutine(Lockout(BtnAchievements));
    SocialManager::ShowAchievementsUI();
}

void GameOverMenu::ClkLeaderboards() {
    StartRoutine(Lockout(BtnLeaderboards));
    SocialManager::ShowLeaderboardUI();
}

void GameOverMenu::OnPrize(const PrizeEventArgs& e) {
    IsPrizeOpen = e.Open;
    CanvasGrp->Interactable = CanvasGrp->BlocksRaycasts = !e.Open;
    CanvasGrp->Alpha = e.Open ? 0 : 1;
}

Routine GameOverMenu::Lockout(Ref<Button> button) {
    // Empty references are let through because a button may be unassigned or gone.
    if (!button)
        co_return;
    button->Interactable = false;
    co_await Seconds(0.333);
    // Tested again, since the button may have been destroyed during the wait of a third of a
    // second.
    if (button)
        button->Interactable = true;
}
