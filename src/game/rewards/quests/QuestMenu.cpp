/*
 * Shows the running quest's progress at the start, leaves the text alone without one, and goes
 * away when play begins.
 */
#include "game/rewards/quests/QuestMenu.h"

#include "BrambleFramework/localisation/LocText.h"
#include "game/foundation/events/EventManager.h"
#include "game/rewards/quests/QuestTracker.h"

void QuestMenu::OnEnable() {
    Listen(EventManager::OnPlay, &QuestMenu::Deactivate);
}

void QuestMenu::OnStart() {
    if (QuestTracker::IsActive())
        TxtQuest->SetKeyVars(QuestTracker::TextKey, {QuestTracker::Status()});
}
