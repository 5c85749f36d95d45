/*
 * Records a series of frames at a fixed interval and has a GifWorker turn them into a GIF.
 * Activate clears the last recording and starts the grab; SaveToGif waits for the grab to end and
 * then hands over the frames. Progress and FilePath report from the worker. Capturing and
 * SaveIsWaiting mirror the running routines, so whatever stops the routines must reset both.
 */
#include "BrambleFramework/Capture/CaptureAnim.h"

#include "BrambleFramework/Capture/gif/GifWorker.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Application.h"
#include "engine/core/Config.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace {

int Milliseconds(float seconds) {
    return int(std::lround(seconds * 1000));
}

} // namespace

// Defined here, where GifWorker is a complete type, as deleting the worker requires.
CaptureAnim::CaptureAnim() = default;
CaptureAnim::~CaptureAnim() = default;

void CaptureAnim::OnCreate() {
    Capture::OnCreate();
    if (Interval <= 0 || FirstInterval <= 0) {
        Interval = FirstInterval = 0.1f;
        LogWrap::LogErrorFormat("Capture interval cannot be <= 0, resetting to {0}", Interval);
    }
    if (Count <= 0) {
        Count = 2;
        LogWrap::LogErrorFormat("Capture count cannot be <= 0, resetting to {0}", Count);
    }
}

void CaptureAnim::OnDisable() {
    // The routines end with the object's activity, and nobody must go on waiting for them.
    if (!Owner().IsActiveInScene())
        Interrupt();
}

// A stopped routine never reaches the lines that lower its flag. Left raised, Capturing would make
// Activate return at once, and SaveIsWaiting would make IsRendering stay true.
void CaptureAnim::Interrupt() {
    StopAllRoutines();
    Capturing = SaveIsWaiting = false;
}

void CaptureAnim::SetQuality(int quality) {
    if (quality >= 1 && quality <= 100)
        Quality = quality;
    else
        LogWrap::LogError("Capture animation quality must be between 1 and 100 inclusive");
}

void CaptureAnim::Activate() {
    if (Capturing)
        return;
    Clear();
    // A clear that still waits for the worker must not take the new frames.
    Interrupt();
    StartRoutine(RunGrab());
}

Routine CaptureAnim::RunGrab() {
    // Without drawing, the grab still takes its full time but its frames stay null, and no GIF
    // comes of them.
    const bool draws = !Application::IsHeadless() || Config::Flag("capture.headless");
    Capturing = true;
    Frames.assign(Count, nullptr);
    for (std::size_t idx = 0; idx < Frames.size(); ++idx) {
        if (draws)
            Frames[idx] = GetScreenAsDrawn();
        // The picture is filled only when the camera is next drawn. Waiting after the last grab
        // too gives it that time before Capturing falls and a save may read it.
        co_await Seconds(Interval);
    }
    Capturing = false;
}

void CaptureAnim::Deactivate() {
    // Clear does nothing on an inactive object, so the routines are stopped here first.
    Interrupt();
    Clear();
}

void CaptureAnim::Clear() {
    if (!Owner().IsActiveInScene())
        return;
    Interrupt();
    StartRoutine(ClearCor());
}

Routine CaptureAnim::ClearCor() {
    if (RenderThread)
        RenderThread->Discard();
    // The frames and the worker are let go only once the worker is no longer busy.
    while (IsRendering())
        co_await NextFrame();
    Frames.clear();
    RenderThread.reset();
}

void CaptureAnim::SaveToGif() {
    // Does nothing while a save is under way or once one has a path; a worker that ended without a
    // path allows another try.
    if (!IsRendering() && !FilePath())
        StartRoutine(SaveToGifCor());
}

Routine CaptureAnim::SaveToGifCor() {
    SaveIsWaiting = true;
    while (Capturing)
        co_await NextFrame();
    SaveIsWaiting = false;

    GifOrder order{GetSavePath() + ".gif", Quality, Milliseconds(FirstInterval), Milliseconds(Interval)};
    for (const TexturePtr& frame : Frames)
        if (frame)
            order.Frames.push_back(frame);
    if (!order.Frames.empty())
        RenderThread = std::make_unique<GifWorker>(std::move(order));
}

bool CaptureAnim::IsRendering() const {
    return SaveIsWaiting || (RenderThread && RenderThread->IsBusy());
}

float CaptureAnim::Progress() const {
    return RenderThread ? RenderThread->Progress() : 0;
}

std::optional<std::string> CaptureAnim::FilePath() const {
    return RenderThread ? RenderThread->FilePath() : std::nullopt;
}
