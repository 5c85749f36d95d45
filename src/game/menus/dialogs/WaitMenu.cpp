/*
 * Holds an identifier and a message, and waits for the event that ends the same wait. That event
 * may bring a last message and a delay before the menu destroys itself.
 */
#include "game/menus/dialogs/WaitMenu.h"

#include "BrambleFramework/localisation/LocText.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/events/EventManager.h"

void WaitMenu::OnEnable() {
    Listen(EventManager::OnWait, &WaitMenu::OnWait);
}

void WaitMenu::Set(std::string id, const std::string& locKey) {
    Id = std::move(id);
    Show(locKey);
}

void WaitMenu::Show(const std::string& locKey) {
    if (!locKey.empty())
        LocMsg->SetKey(locKey);
}

void WaitMenu::OnWait(const WaitEventArgs& e) {
    // Requests that start a wait, or that carry another identifier, are ignored here.
    if (e.Enable || e.Id != Id)
        return;
    Show(e.LocKey);
    // A delay of 2 keeps the final message up for two seconds; 0 or less closes at once.
    if (e.DeactivateDelay > 0)
        StartRoutine(DeactivateAfter(e.DeactivateDelay));
    else
        Deactivate();
}

Routine WaitMenu::DeactivateAfter(float seconds) {
    co_await Seconds(seconds);
    Deactivate();
}

void WaitMenu::Deactivate() {
    Owner().Destroy();
}
