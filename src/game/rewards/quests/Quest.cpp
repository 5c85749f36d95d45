/*
 * Ties the quest in QuestTracker to a button with a cooldown. Creation makes sure that a quest is
 * running before its status goes into the text. A routine then refreshes the countdown each
 * second, and activation restarts the cooldown, pays and clears the quest.
 */
#include "game/rewards/quests/Quest.h"

#include "BrambleFramework/localisation/LocText.h"
#include "BrambleFramework/util/Dates.h"
#include "engine/prefs/Prefs.h"
#include "game/foundation/Settings.h"
#include "game/services/Notify.h"

bool Quest::IsAvailable() {
    if (!Settings::IsServerTime())
        return false;
    if (!Prefs::HasKey(KeyLastActivation))
        SetLastActivation(KeyLastActivation, Settings::StartupTime());
    // A finished quest is available even while the cooldown runs, so that its reward can still be
    // claimed.
    return IsCooldownComplete(KeyLastActivation, Cooldown) || (QuestTracker::IsActive() && QuestTracker::IsComplete());
}

void Quest::OnCreate() {
    QuestTracker::Refresh();
    Incentive::OnCreate();
    LocIncentive->SetVars({QuestTracker::Status()});
    SetIcon(IncentImg::Coin);
}

void Quest::OnStart() {
    if (IsComplete())
        RunHighlight();
    StartRoutine(UpdateProperties());
}

Routine Quest::UpdateProperties() {
    while (true) {
        const int remaining = CooldownRemaining(LastActivation, Cooldown);
        if (remaining > 0 && !IsCooldownComplete(KeyLastActivation, Cooldown))
            ShowCountdown(KeyNextQuest, remaining);
        co_await Seconds(1);
    }
}

void Quest::Activate() {
    LastActivation = Settings::TrustedNow();
    SetLastActivation(KeyLastActivation, LastActivation);
    // Pay before Clear, which sets RewardAmt to 0.
    PayCoins(QuestTracker::RewardAmt);
    QuestTracker::Clear();
    StopHighlight();
    if (Util::IsInRange(DateTime::UtcNow().ToLocal().TimeOfDay(), NotifyMin, NotifyMax))
        Notify::Schedule(Cooldown, "NotifQuest");
}
