#include "BrambleFramework/Capture/gif/GifWorker.h"

#include "BrambleFramework/Capture/gif/GifEncoder.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/time/DateTime.h"
#include "BrambleFramework/util/System.h"

#include <chrono>

GifWorker::GifWorker(GifOrder order)
    : Order(std::move(order)), Thread([this](std::stop_token stop) { SaveToGifThr(stop); }) {}

float GifWorker::Progress() const {
    return IsDiscarded() ? 0 : State == Stage::Written ? 1 : Fraction.load();
}

std::optional<std::string> GifWorker::FilePath() const {
    return State == Stage::Written && !IsDiscarded() ? std::optional(Order.Path) : std::nullopt;
}

void GifWorker::SaveToGifThr(std::stop_token stopThread) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<TexturePtr>& frames = Order.Frames;
    std::error_code ignored;
    std::filesystem::remove(Order.Path, ignored);

    const DateTime::Parts now = DateTime::UtcNow().ToLocal().Split();
    LogWrap::LogFormat(LogCat::Bramble, "Beginning anim render at {0} with quality {1}",
                       Format("{0}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", now.Year, now.Month, now.Day, now.Hour,
                              now.Minute, now.Second),
                       Order.Quality);

    GifEncoder encoder(0, Order.Quality);
    for (std::size_t i = 0; i < frames.size() && !stopThread.stop_requested(); ++i) {
        encoder.AddFrame(frames[i]->CopyPixels(), i == 0 ? Order.FirstDelay : Order.Delay);
        Fraction = float(i) / float(frames.size());
    }

    const std::vector<std::uint8_t> gif = encoder.Finish();
    if (gif.empty() && !stopThread.stop_requested())
        LogWrap::LogErrorFormat("Could not encode the animation for {0}", Order.Path);
    const bool written = !gif.empty() && Util::WriteBinaryFile(gif, Order.Path);
    if (written)
        LogWrap::LogFormat(LogCat::Bramble, "Saved anim to {0}, encode time {1}s", Order.Path,
                           std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
    State = written ? Stage::Written : Stage::Failed;
}
