/*
 * Compares the running version with a stored one to tell whether the notice is due, and on start
 * requests it as a modal message.
 */
#include "game/menus/dialogs/WhatsNewMenu.h"

#include "BrambleFramework/crypto/SecurePrefs.h"
#include "game/foundation/Keys.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/rewards/LoginBonus.h"

bool WhatsNewMenu::IsDue() {
    // Version 25 is due after a stored 24 but not after a stored 25; version 26 is not due at all.
    return Settings::Version == NewsVersion && GetPlayedVersion() < NewsVersion;
}

int WhatsNewMenu::GetPlayedVersion() {
    return SecurePrefs::GetInt(Keys::WhatsNew);
}

void WhatsNewMenu::SetPlayedVersion(int version) {
    SecurePrefs::SetInt(Keys::WhatsNew, version);
}

void WhatsNewMenu::OnStart() {
    EventManager::FireModalMsg(ModalMsgEventArgs(true, "WhatsNewTitle", "WhatsNew", ModalMsgId::WhatsNew));
    LoginBonus::CheckCurrentWhatsNew();
}
