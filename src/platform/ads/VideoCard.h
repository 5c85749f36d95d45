#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/VideoAds.h"

#include <functional>

/// The clock of the card that the local service shows as its video. The template at `Path` carries it on its root,
/// covers the screen and animates in unscaled time: game time stands still behind it, as behind a phone's video.
class VideoCard : public Component {
public:
    static constexpr std::string_view Path = "Services/VideoCard";
    static constexpr float Length = 5; ///< Seconds.

    /// Called once, as the card goes. One that is destroyed from outside has failed.
    std::function<void(VideoOutcome)> OnEnd;

    /// Seconds shown so far.
    float Elapsed() const { return Shown; }
    void ClkSkip() { End(VideoOutcome::Skipped); }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void End(VideoOutcome outcome);

    float Shown = 0;
    float ScaleBefore = 1;
    VideoOutcome Outcome = VideoOutcome::Failed;
};
