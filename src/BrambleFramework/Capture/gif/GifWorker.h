#pragma once

#include "engine/render/Texture.h"

#include <atomic>
#include <optional>
#include <string>
#include <thread>

/// All that is needed to write one GIF.
struct GifOrder {
    std::string Path;
    int Quality = 50;
    int FirstDelay = 0; ///< Milliseconds that the first frame shows.
    int Delay = 0;      ///< And each later one.
    /// Shared, so they must not change. The worker keeps them, since only the main thread may free a texture.
    std::vector<TexturePtr> Frames;
};

/// Writes one GIF on a thread of its own. Destroying it stops the write after the present frame, and waits for that.
class GifWorker {
public:
    explicit GifWorker(GifOrder order);

    /// Stops the write after the present frame. From now on the worker has neither progress nor a file to show.
    void Discard() { Thread.request_stop(); }

    bool IsBusy() const { return State == Stage::Writing; }
    /// It is 1 only when `FilePath` is there.
    float Progress() const;
    std::optional<std::string> FilePath() const;

private:
    enum class Stage { Writing, Written, Failed };

    void SaveToGifThr(std::stop_token stopThread);
    bool IsDiscarded() const { return Thread.get_stop_token().stop_requested(); }

    GifOrder Order;
    std::atomic<float> Fraction = 0;
    std::atomic<Stage> State = Stage::Writing;
    std::jthread Thread; ///< Last, so that it starts after and ends before all that it uses.
};
