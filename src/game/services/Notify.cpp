/*
 * Schedules local notifications and cancels them when the player's option is switched off.
 * Switching it on only matters to later calls of Schedule, since cancelled reminders are not put
 * back here.
 */
#include "game/services/Notify.h"

#include "BrambleFramework/localisation/Loc.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "platform/notifications/Notifications.h"

void Notify::Init() {
    EventManager::OnNotify.Subscribe(&OnNotify);
    Notifications::Get().Resume();
}

void Notify::OnNotify(const NotifyEventArgs& e) {
    if (!e.Enable)
        Unregister();
}

void Notify::Unregister() {
    Notifications::Get().CancelAll();
}

void Notify::Schedule(double secs, std::string_view locKey) {
    // The first call marks the request as made and schedules without looking at the option. Later
    // calls take the second branch and stop there if the option is off.
    if (!Settings::GetNotifyRequested())
        Settings::SetNotifyRequested();
    else if (!Settings::GetNotify())
        return;

    Notifications::Get().Schedule({.DelaySeconds = secs,
                                   .Title = Title,
                                   .Message = Loc::Get(locKey),
                                   .SmallIcon = Notification::DiamondIcon,
                                   .SmallIconColor = {0.486f, 0.808f, 1, 1}});
    LogWrap::LogFormat(LogCat::Game, "Scheduled a notification to occur {0}s from now", secs);
}
