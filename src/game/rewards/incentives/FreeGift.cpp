/*
 * Runs the timed coin gift, from the test of whether to offer it to the claim and the reminder.
 * The claim time is read from storage when the button is created and written back on a click, and
 * a routine that ticks once a second turns the locked button into a countdown until the cooldown
 * is over.
 */
#include "game/rewards/incentives/FreeGift.h"

#include "BrambleFramework/localisation/LocText.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/Settings.h"
#include "game/foundation/currency/Coins.h"
#include "game/modes/versus/Versus.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/rewards/prize/WinPrize.h"
#include "game/services/Notify.h"

namespace {

constexpr float ReminderChance = 0.1f;
/// Seconds. The first reminder asks for permission, which must not interrupt the coins.
constexpr float FirstNotifyDelay = 6.5f;

} // namespace

bool FreeGift::IsReminder() {
    return Settings::IsServerTime() && Random::Shared().Value() <= ReminderChance;
}

bool FreeGift::NeedsSecondAvatar() {
    return !Avatars::IsUnlockOwned(Avatars::ZonkGirlIdx) && Coins::Total < WinPrize::CoinsReq;
}

void FreeGift::OnCreate() {
    Incentive::OnCreate();
    SetIcon(IncentImg::Coin);
    LastActivation = GetLastActivation(KeyLastActivation);
}

void FreeGift::OnStart() {
    if (IsComplete())
        RunHighlight();
    StartRoutine(UpdateProperties());
}

Routine FreeGift::UpdateProperties() {
    while (true) {
        // An unlocked button is left alone, so the label changes to a countdown only after a click
        // or when the gift was offered as a reminder. Right after a claim 86399 seconds remain,
        // shown as 23:59:59.
        if (!BtnIncentive->Interactable) {
            const int remaining = CooldownRemaining(LastActivation, Cooldown);
            BtnIncentive->Interactable = remaining == 0;
            if (remaining == 0)
                LocIncentive->SetKeyVars(KeyFreeGift, {});
            else
                ShowCountdown(KeyNextFreeGift, remaining);
        }
        co_await Seconds(1);
    }
}

void FreeGift::Activate() {
    LastActivation = Settings::TrustedNow();
    SetLastActivation(KeyLastActivation, LastActivation);
    // A player without the second avatar who cannot afford a prize gets its full price and twice
    // the first ante on top. Anyone else gets 200 to 300, in tens.
    PayCoins(NeedsSecondAvatar() ? WinPrize::CoinsReq + 2 * Versus::Antes[0] : DrawCoins(200, 300));
    StartRoutine(NotifyDelay(Settings::GetNotifyRequested() ? 0 : FirstNotifyDelay));
    StopHighlight();
}

Routine FreeGift::NotifyDelay(float delay) {
    co_await Seconds(delay);
    Notify::Schedule(Cooldown, "NotifGift");
}
