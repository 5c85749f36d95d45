/*
 * Offers coins for watching a video. The amount is drawn and written into the label when the
 * button is created, but it is paid only when the video-end event reports success, so a video that
 * is cut short earns nothing and does not count against `MaxClaims`.
 */
#include "game/rewards/incentives/EarnCoins.h"

#include "BrambleFramework/localisation/LocText.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/math/Random.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/services/AdManager.h"

namespace {

constexpr int LuckyMult = 3;
constexpr Color LuckyColor = Hex(0xFFAC5C);
constexpr int CoinsPerIcon = 25; ///< Times the multiplier, so that every amount makes about as many icons.

} // namespace

bool EarnCoins::IsAvailable() {
    return AdManager::IsCooldownComplete() && Claims < MaxClaims && AdManager::IsSupported() &&
           AdManager::IsVideoReady(AdManager::VideoCoinsId);
}

void EarnCoins::OnCreate() {
    Incentive::OnCreate();
    SetIcon(IncentImg::Video);
    AdManager::ResetCooldown();
    FireOffer();

    Mult = Random::Shared().Range(1, 5);
    // The draw is rounded before it is multiplied: a 117 becomes 120, and with a `Mult` of 3 the
    // label promises 360. The same `Amt` is paid later, with 3 * 25 = 75 as its icon figure.
    Amt = DrawCoins(100, 150) * Mult;
    LocIncentive->SetKeyVars("EarnCoinsAmt", {Amt});
    if (Mult >= LuckyMult)
        TxtIncentive->Tint = LuckyColor;
}

void EarnCoins::OnEnable() {
    Listen(EventManager::OnVideoEnd, &EarnCoins::OnVideoEnd);
}

void EarnCoins::Activate() {
    if (AdManager::IsVideoReady(AdManager::VideoCoinsId))
        AdManager::ShowVideo(AdManager::VideoCoinsId);
    else
        LogWrap::LogError("Ad could not be played - was not ready");
}

void EarnCoins::OnVideoEnd(const VideoEndEventArgs& e) {
    if (e.Result != VideoResult::Succeeded)
        return;
    ++Claims;
    PayCoins(Amt, Mult * CoinsPerIcon);
}
