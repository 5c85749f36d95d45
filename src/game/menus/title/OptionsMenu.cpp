/*
 * Loads the toggles from the settings at creation and writes each one back on its own click, so
 * there is no separate step to save. The other buttons fire events that open further screens or
 * messages.
 */
#include "game/menus/title/OptionsMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/player/TutorialMove.h"

void OptionsMenu::OnCreate() {
    BackMenu::OnCreate();
    // Detail and notifications are stored as "on" and need inverting; music and sound are stored
    // as "mute", which already matches an off-switch. The click handlers must mirror this, or a
    // toggle would come back reversed.
    TglHighDetail->IsOn = !Settings::GetHighDetail();
    TglMusic->IsOn = Settings::GetMuteMusic();
    TglNotify->IsOn = !Settings::GetNotify();
    TglSfx->IsOn = Settings::GetMuteSfx();
    TxtVersion->Value = Settings::VersionStr();
}

void OptionsMenu::ClkHighDetail() {
    Settings::SetHighDetail(!TglHighDetail->IsOn);
}

void OptionsMenu::ClkMusic() {
    Settings::SetMuteMusic(TglMusic->IsOn);
}

void OptionsMenu::ClkNotifications() {
    Settings::SetNotify(!TglNotify->IsOn);
}

void OptionsMenu::ClkSfx() {
    Settings::SetMuteSfx(TglSfx->IsOn);
}

void OptionsMenu::ClkLanguages() {
    EventManager::FireLanguage();
}

void OptionsMenu::ClkCredits() {
    EventManager::FireCredits();
}

void OptionsMenu::ClkStats() {
    EventManager::FireStats();
}

void OptionsMenu::ClkHowToPlay() {
    // With the id None, ModalMsgMenu fires no event when it closes.
    EventManager::FireModalMsg(
        ModalMsgEventArgs(true, TutorialMove::TuteMoveTitle, TutorialMove::TuteMoveBody(), ModalMsgId::None));
}

void OptionsMenu::ClkBug() {
    EventManager::FireFeedback(FeedbackEventArgs(FeedbackState::Open));
}

void OptionsMenu::Clk3dTouch() {
    EventManager::Fire3dTouch();
}

void OptionsMenu::Deactivate() {
    Owner().Destroy();
}
