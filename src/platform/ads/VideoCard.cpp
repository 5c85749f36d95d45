/*
 * Counts unscaled seconds while game time stands still. End only notes the outcome and destroys
 * the owner; OnDestroy restores the time scale and reports, so destruction from outside takes that
 * path too.
 */
#include "platform/ads/VideoCard.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

void VideoCard::OnCreate() {
    ScaleBefore = std::exchange(Time::Scale, 0.f);
}

void VideoCard::OnFrame() {
    // Time spent minimised is not time spent watching.
    Shown = std::min(Shown + std::min(Time::UnscaledDelta(), Time::MaxDelta), Length);
    if (Shown >= Length)
        End(VideoOutcome::Finished);
}

void VideoCard::End(VideoOutcome outcome) {
    // The first ending counts; a skip after it changes nothing.
    if (Owner().IsDoomed())
        return;
    Outcome = outcome;
    Owner().Destroy();
}

void VideoCard::OnDestroy() {
    // A scale that something else has set meanwhile is kept.
    if (Time::Scale == 0)
        Time::Scale = ScaleBefore;
    if (OnEnd)
        OnEnd(Outcome);
}
