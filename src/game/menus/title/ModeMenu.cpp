/*
 * Each choice goes through Choose, which fires the mode event and then plays the menu out. Scream
 * may first need a permission, and is then chosen when the answer arrives.
 */
#include "game/menus/title/ModeMenu.h"

#include "BrambleFramework/tween/TweenCollection.h"
#include "game/foundation/events/EventManager.h"
#include "game/services/Permit.h"

void ModeMenu::OnCreate() {
    BackMenu::OnCreate();
    TwnCol = Owner().Get<TweenCollection>();
}

void ModeMenu::OnEnable() {
    Listen(EventManager::OnPermit, &ModeMenu::OnPermit);
}

void ModeMenu::ClkScream() {
    // A click that has to ask chooses nothing yet. A refusal leaves the menu open for another
    // choice.
    if (Permit::IsRequired() && !Permit::RecordAudio)
        Permit::Request(PermitCode::RECORD_AUDIO);
    else
        ScreamMode();
}

void ModeMenu::OnPermit(const PermitEventArgs& e) {
    if (e.Perm == PermitCode::RECORD_AUDIO && e.Granted)
        ScreamMode();
}

void ModeMenu::Choose(GameMode mode) {
    EventManager::FireMode(ModeEventArgs(mode));
    Deactivate();
}

void ModeMenu::Deactivate() {
    TwnCol->RunTweenOuts();
}
