#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class PendingImage;

/// Threads that work out the pixels of painted textures, so that the frame that first shows one need not.
class PictureWorker {
public:
    explicit PictureWorker(int threads);

    /// Pictures are painted in the order they were queued; one that is dropped meanwhile is passed over.
    void Queue(const std::shared_ptr<PendingImage>& picture);

    /// The one that textures share.
    static PictureWorker& Shared();

private:
    void Run(std::stop_token stop);

    std::mutex Lock;
    std::condition_variable_any Arrived;
    std::deque<std::weak_ptr<PendingImage>> Waiting;
    std::vector<std::jthread> Threads; ///< Last, so that they start after and end before all that they use.
};
