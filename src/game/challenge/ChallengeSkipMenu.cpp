/*
 * Announces the offer on creation, then ends in a skip or a game over. `PayShield` takes the
 * shields and starts the closing animation; `Deactivate` reports the outcome, reading from
 * `DoSkip` whether payment was made.
 */
#include "game/challenge/ChallengeSkipMenu.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/currency/Shields.h"
#include "game/foundation/events/EventManager.h"
#include "game/services/AnalyticsManager.h"

#include <utility>

void ChallengeSkipMenu::OnCreate() {
    BackMenu::OnCreate();
    TxtShieldCost->Value = std::to_string(ShieldCost);
    AudSrc = Owner().Get<AudioSource>();
    FireOffer();
}

void ChallengeSkipMenu::PayShield() {
    if (DoSkip || Mutex)
        return;
    if (!Shields::CanSubtract(ShieldCost))
        return AudioWrap::Play(AudCat::Sfx, AudSrc, ClpRefuse);
    Shields::Subtract(ShieldCost);
    AudioWrap::Play(AudCat::Sfx, AudSrc, ClpShield);
    // Set before the animation, whose end calls `Deactivate`. Declining while it plays therefore
    // still gives the skip that was paid for.
    DoSkip = true;
    FireReward();
    TwnCol->RunTweenOuts();
}

void ChallengeSkipMenu::Deactivate() {
    // Several controls lead here, and only the first call gets through.
    if (std::exchange(Mutex, true))
        return;
    if (DoSkip)
        EventManager::FireChallengeSkip();
    else
        EventManager::FireGameOver();
    Owner().Destroy();
}

void ChallengeSkipMenu::FireOffer() {
    EventManager::FireOffer(OfferEventArgs(AnalyticsManager::RewSkipLvl));
}

void ChallengeSkipMenu::FireReward() {
    EventManager::FireReward(RewardEventArgs(AnalyticsManager::RewSkipLvl));
}
