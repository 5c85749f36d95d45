/*
 * Runs the revive offer in stages, where a choice counts only while the menu is still offering. A
 * shield grants the revive at once, and a video does so when its end is reported as a success.
 * Granting only sets a flag and starts the out animation, as declining does without the flag.
 * Deactivate then reads the flag, and either counts the claim and fires the teleport or fires the
 * game over.
 */
#include "game/gameplay/knockout/ReviveMenu.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/currency/Shields.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/knockout/Revive.h"
#include "game/services/AdManager.h"

namespace {

constexpr const char* Source = "revivemenu";

// Unlike Revive::CanPay, this leaves out the cooldown, which the menu resets as it is created.
bool IsVideoReady() {
    return AdManager::IsSupported() && AdManager::IsVideoReady(AdManager::VideoReviveId);
}

} // namespace

void ReviveMenu::OnCreate() {
    BackMenu::OnCreate();
    BtnShield->Interactable = Shields::Total > 0;
    BtnAd->Interactable = IsVideoReady();
    TwnCol = Owner().Get<TweenCollection>();
    AudSrc = Owner().Get<AudioSource>();
    AdManager::ResetCooldown();
    EventManager::FireOffer(OfferEventArgs(Source));
}

void ReviveMenu::OnEnable() {
    Listen(EventManager::OnVideoEnd, &ReviveMenu::OnVideoEnd);
}

void ReviveMenu::PayShield() {
    if (Progress != Stage::Offering || !Shields::CanSubtract(1))
        return;
    Shields::Subtract(1);
    AudioWrap::Play(AudCat::Sfx, AudSrc, ClpShield);
    Grant();
}

void ReviveMenu::PayAd() {
    if (Progress != Stage::Offering)
        return;
    // Readiness was last tested when the menu was created and may have lapsed since. The stage
    // stays as it was, so a shield or declining remains open.
    if (!IsVideoReady()) {
        BtnAd->Interactable = false;
        LogWrap::LogError("Ad could not be played - was not ready");
        return;
    }
    // The stage changes before the call, so an end event that arrives during it is still accepted.
    Progress = Stage::ShowingVideo;
    AdManager::ShowVideo(AdManager::VideoReviveId);
}

void ReviveMenu::OnVideoEnd(const VideoEndEventArgs& e) {
    if (Progress != Stage::ShowingVideo)
        return;
    // A video that did not succeed puts the player back before the same choice.
    Progress = Stage::Offering;
    if (e.Result == VideoResult::Succeeded)
        Grant();
}

void ReviveMenu::Decline() {
    if (Progress == Stage::Offering)
        Leave();
}

void ReviveMenu::Grant() {
    DoRevive = true;
    EventManager::FireReward(RewardEventArgs(Source));
    Leave();
}

void ReviveMenu::Leave() {
    Progress = Stage::Leaving;
    TwnCol->RunTweenOuts();
}

void ReviveMenu::Deactivate() {
    // The exchange lets only the first call through, so a repeated one cannot count a second claim
    // or fire a second outcome.
    if (std::exchange(Progress, Stage::Closed) == Stage::Closed)
        return;
    if (DoRevive) {
        ++Revive::Claims;
        EventManager::FireTeleport();
    } else {
        EventManager::FireGameOver();
    }
    Owner().Destroy();
}
