#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/VideoAds.h"

/// Shows rewarded videos and announces how they ended; what a video earns is up to the screen that offered it.
/// One stands in the main scene.
class AdManager : public Component, VideoAdsListener {
public:
    static constexpr bool TestMode = false;
    static constexpr double Cooldown = 120; ///< Seconds of game time between two offers.
    static constexpr const char* VideoCoinsId = "video_coins";
    static constexpr const char* VideoReviveId = "video_revive";

    static inline bool DebugMode = false;

    static bool IsSupported();
    static bool IsVideoReady(const std::string& placementId);
    static bool IsVideoShowing();
    /// Ends in the event `VideoEnd`. Ask `IsVideoReady` first.
    static void ShowVideo(const std::string& placementId);

    static bool IsCooldownComplete();
    /// For whoever puts an offer before the player, whether or not it is taken.
    static void ResetCooldown();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnAdsReady(const std::string&) override {}
    void OnAdsError(const std::string& message) override;
    void OnAdsStart(const std::string&) override {}
    void OnAdsFinish(const std::string& placement, VideoOutcome outcome) override;

    static inline double LastOffer = -Cooldown;
};
