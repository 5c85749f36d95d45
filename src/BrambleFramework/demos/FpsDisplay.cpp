/*
 * Counts frames and real seconds in two pairs of sums, one cleared at the end of each interval and
 * one kept for good, and turns both into coloured text when the interval runs out.
 */
#include "BrambleFramework/demos/FpsDisplay.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

namespace {

Color ColorOf(float rate) {
    constexpr Color Red{1, 0, 0}, Yellow{1, 1, 0}, Green{0, 1, 0};
    // The upper limit lies just under 30, so 29.95 is still green.
    return rate < 10 ? Red : rate < 29.9f ? Yellow : Green;
}

} // namespace

void FpsDisplay::OnStart() {
    TimeLeft = UpdateInterval;
    // Set one frame back, so that the first measurement has a length even if it follows at once.
    LastFrame = Time::RealSinceStartup() - Time::UnscaledDelta();
}

void FpsDisplay::OnFrame() {
    // By the clock, since the game caps the length of a frame and would so hide the worst rates.
    const double now = Time::RealSinceStartup();
    // The mark moves on even in a pause; otherwise the first frame afterwards would count the
    // whole pause.
    const float seconds = float(now - std::exchange(LastFrame, now));
    if (Time::Scale == 0 || Time::Delta() == 0)
        return;
    Accum += seconds;
    TotAccum += seconds;
    ++Frames;
    ++TotFrames;
    TimeLeft -= seconds;
    if (TimeLeft > 0)
        return;

    Show(*TxtCurr, "FPS: ", Frames, Accum);
    Show(*TxtAvg, "Avg: ", TotFrames, TotAccum);
    Accum = Frames = 0;
    TimeLeft = UpdateInterval;
    // Moves itself back to the end of its parent's children if another has come to stand there.
    if (const SceneObject* parent = Owner().Parent(); parent && parent->Children().back() != &Owner())
        Owner().SetSiblingIndex(int(parent->Children().size()) - 1);
}

void FpsDisplay::Show(Text& text, std::string_view caption, float frames, float seconds) const {
    const float rate = seconds == 0 ? 0 : frames / seconds;
    text.Value = std::string(caption) + Format(FpsFormat, rate);
    text.Tint = ColorOf(rate);
}
