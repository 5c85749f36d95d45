#pragma once

#include "platform/Service.h"

#include <string>

enum class VideoOutcome { Failed, Skipped, Finished };

/// Hears what becomes of rewarded videos.
class VideoAdsListener {
public:
    virtual ~VideoAdsListener() = default;

    virtual void OnAdsReady(const std::string& placement) = 0;
    virtual void OnAdsError(const std::string& message) = 0;
    virtual void OnAdsStart(const std::string& placement) = 0;
    /// Once for every `Show`, also when nothing could be shown.
    virtual void OnAdsFinish(const std::string& placement, VideoOutcome outcome) = 0;
};

/// Rewarded videos.
class VideoAds : public Service<VideoAds> {
public:
    /// Shows a `VideoCard` for the placements listed under "ads.placements", on a phone or in the editor.
    static std::unique_ptr<VideoAds> MakeLocal();

    virtual bool IsSupported() const = 0;
    virtual std::string Version() const = 0;
    virtual void SetDebugMode(bool on) = 0;
    virtual void Initialise(const std::string& gameId, bool testMode) = 0;
    /// A listener removes itself before it goes.
    virtual void AddListener(VideoAdsListener& listener) = 0;
    virtual void RemoveListener(VideoAdsListener& listener) = 0;

    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
    virtual bool IsShowing() const = 0;
};
