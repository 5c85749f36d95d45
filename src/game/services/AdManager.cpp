/*
 * Puts the video ads behind static calls and turns their outcomes into game events. Creation
 * registers this object as a listener and starts the ads, and destruction removes it; both do
 * nothing where ads are unsupported. ShowVideo pauses a running recording, and OnAdsFinish
 * announces the result and then resumes it.
 */
#include "game/services/AdManager.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Application.h"
#include "engine/core/Config.h"
#include "engine/core/Time.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/services/RecordManager.h"
#include "platform/device/Identity.h"

namespace {

std::string GameId() {
    // iPhone is settled first; every other platform gets the Android id, or the Xiaomi one when
    // that setting is on.
    if (Application::Platform() == Device::IPhone)
        return Config::Text("ads.gameIds.iphone");
    return Config::Text(Settings::Xiaomi ? "ads.gameIds.xiaomi" : "ads.gameIds.android");
}

} // namespace

bool AdManager::IsSupported() {
    return VideoAds::Get().IsSupported() && !Settings::Amazon;
}

bool AdManager::IsVideoReady(const std::string& placementId) {
    return VideoAds::Get().IsReady(placementId);
}

bool AdManager::IsVideoShowing() {
    return VideoAds::Get().IsShowing();
}

void AdManager::ShowVideo(const std::string& placementId) {
    if (RecordManager::IsRecording())
        RecordManager::PauseRecording();
    VideoAds::Get().Show(placementId);
}

bool AdManager::IsCooldownComplete() {
    // LastOffer starts at -120, so the first offer need not wait: at 1 second of game time the
    // difference is already 121.
    return Time::Now() - LastOffer > Cooldown;
}

void AdManager::ResetCooldown() {
    LastOffer = Time::Now();
}

void AdManager::OnCreate() {
    if (!IsSupported())
        return;
    VideoAds& ads = VideoAds::Get();
    ads.SetDebugMode(DebugMode);
    // The listener goes in before Initialise, so that it cannot miss a callback raised during the
    // start.
    ads.AddListener(*this);
    ads.Initialise(GameId(), TestMode);
    LogWrap::LogFormat(LogCat::Game, "Ads by {0} on device {1}", ads.Version(), InstallIdentifier());
}

void AdManager::OnDestroy() {
    // The same condition as in OnCreate, so only a listener that could have been added is removed.
    if (IsSupported())
        VideoAds::Get().RemoveListener(*this);
}

void AdManager::OnAdsError(const std::string& message) {
    LogWrap::LogErrorFormat("Video ads error: {0}", message);
}

void AdManager::OnAdsFinish(const std::string&, VideoOutcome outcome) {
    switch (outcome) {
    case VideoOutcome::Failed:
        EventManager::FireVideoEnd(VideoEndEventArgs(VideoResult::Failed));
        LogWrap::LogError("The ad failed to be shown");
        break;
    case VideoOutcome::Skipped:
        EventManager::FireVideoEnd(VideoEndEventArgs(VideoResult::Skipped));
        LogWrap::Log(LogCat::Game, "The ad was skipped before reaching the end");
        break;
    case VideoOutcome::Finished:
        EventManager::FireVideoEnd(VideoEndEventArgs(VideoResult::Succeeded));
        LogWrap::Log(LogCat::Game, "The ad was shown successfully");
        break;
    default:
        LogWrap::LogError("Unhandled ad result");
    }
    // Stands after the switch, so that recording also goes on after a failed or skipped ad.
    if (RecordManager::IsPaused())
        RecordManager::ResumeRecording();
}
