/*
 * Runs the overlay of a run from events. The mode decides which panels show; a knockout hides the
 * pause and scream panels and a revive restores them, while a prize hides the whole overlay until
 * it closes. A restart destroys the menu.
 */
#include "game/menus/run/GameMenu.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Slider.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/menus/MainCanvas.h"
#include "game/modes/scream/Scream.h"

namespace {

bool CanPause() {
    return Settings::Mode != GameMode::Versus;
}

} // namespace

void GameMenu::OnCreate() {
    if (CanPause())
        BackMenu::OnCreate();
    // The value is static and outlives this menu, so the slider starts where the last run left it.
    SldScream->Value = SldValue;
}

void GameMenu::OnEnable() {
    Listen(EventManager::OnKnockout, &GameMenu::TransitionToGameOver);
    Listen(EventManager::OnPrize, &GameMenu::OnPrize);
    Listen(EventManager::OnRestart, &GameMenu::Deactivate);
    Listen(EventManager::OnRevive, &GameMenu::OnRevive);
    Listen(EventManager::OnUnpause, &GameMenu::OnUnpause);
}

void GameMenu::ShowControls() {
    PnlScream->SetActive(Settings::Mode == GameMode::Scream);
    PnlPause->SetActive(CanPause());
    PnlVersus->SetActive(Settings::Mode == GameMode::Versus);
}

void GameMenu::OnAppPause() {
    // Leaving the app pauses only a run that is under way, can be paused and is not paused yet, so
    // the event is not fired a second time.
    if (!MainCanvas::IsPaused() && MainCanvas::IsGameplay() && CanPause())
        EventManager::FirePause();
}

void GameMenu::ClkPause() {
    AudioWrap::Play(AudCat::Sfx, AudPause, AudPause->Clip);
    EventManager::FirePause();
}

void GameMenu::ClkScream() {
    // Stored as well as applied, because the next menu reads it at creation.
    SldValue = SldScream->Value;
    Scream::SetSensitivity(SldValue);
}

void GameMenu::OnUnpause(const UnpauseEventArgs& e) {
    if (e.IsGameplay() && CanPause())
        PushBackMenu();
}

void GameMenu::TransitionToGameOver() {
    PnlPause->SetActive(false);
    PnlScream->SetActive(false);
    MainCanvas::ClearBackMenu();
}

void GameMenu::OnRevive() {
    ShowControls();
    PushBackMenu();
}

void GameMenu::OnPrize(const PrizeEventArgs& e) {
    // Hiding by alpha leaves the object active, so it still hears the event that closes the prize.
    // Without a canvas group nothing changes.
    if (auto* group = Owner().Get<CanvasGroup>())
        group->Alpha = e.Open ? 0 : 1;
}

void GameMenu::Deactivate() {
    Owner().Destroy();
}
