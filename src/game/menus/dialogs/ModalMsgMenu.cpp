/*
 * Fills a title and a body from localisation keys or from plain text, then scrolls the body to its
 * top. A label has at most one localiser here: the first non-empty key adds it, later keys reuse
 * it, and plain text removes it.
 */
#include "game/menus/dialogs/ModalMsgMenu.h"

#include "BrambleFramework/localisation/LocText.h"
#include "BrambleFramework/util/Waiting.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/events/EventManager.h"

namespace {

void ShowPlain(Text& label, Ref<LocText>& localiser, const std::string& text) {
    if (localiser) {
        // Disabled as well, or its start step could still write over the text.
        localiser->SetEnabled(false);
        // The exchange clears the caller's reference before the removal, so a later ShowKey adds a
        // new localiser instead of using the removed one.
        std::exchange(localiser, nullptr)->Remove();
    }
    label.Value = text;
}

void ShowKey(Text& label, Ref<LocText>& localiser, const std::string& key) {
    if (key.empty())
        return ShowPlain(label, localiser, "");
    if (!localiser) {
        localiser = label.Owner().Add<LocText>();
        localiser->SupportRightToLeft(true);
    }
    localiser->SetKey(key);
}

} // namespace

void ModalMsgMenu::SetKeys(const std::string& title, const std::string& body) {
    ShowKey(*TxtTitle, LocTitle, title);
    ShowKey(*TxtBody, LocBody, body);
    ScrollToTop();
}

void ModalMsgMenu::SetText(const std::string& title, const std::string& body) {
    ShowPlain(*TxtTitle, LocTitle, title);
    ShowPlain(*TxtBody, LocBody, body);
    ScrollToTop();
}

void ModalMsgMenu::ScrollToTop() {
    // The new texts have to be laid out first.
    StartRoutine(Util::ScrollAfter(2, ScbBody, 1));
}

void ModalMsgMenu::Deactivate() {
    // A second close finds the object already doomed, so the closing event is not fired twice.
    if (Owner().IsDoomed())
        return;
    if (Id != ModalMsgId::None)
        EventManager::FireModalMsgClosed(ModalMsgClosedEventArgs(Id));
    Owner().Destroy();
}

void ModalMsgMenu::Withdraw() {
    Owner().Destroy();
}
