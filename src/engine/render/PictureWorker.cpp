/*
 * Runs threads that sleep until a picture is queued or a stop is requested, sharing one queue
 * under one lock.
 */
#include "engine/render/PictureWorker.h"

#include "engine/render/PendingImage.h"

#include <algorithm>

PictureWorker::PictureWorker(int threads) {
    for (int i = 0; i < threads; ++i)
        Threads.emplace_back([this](std::stop_token stop) { Run(stop); });
}

// With 8 cores this gives 2 threads, with 3 it gives 1, and an unknown count, reported as 0, also
// gives 1.
PictureWorker& PictureWorker::Shared() {
    // Two leave a core of a small phone to the frame, to the driver and to the sounds.
    static PictureWorker worker(std::clamp(int(std::thread::hardware_concurrency()) - 2, 1, 2));
    return worker;
}

void PictureWorker::Queue(const std::shared_ptr<PendingImage>& picture) {
    const std::scoped_lock lock(Lock);
    Waiting.push_back(picture);
    Arrived.notify_one();
}

void PictureWorker::Run(std::stop_token stop) {
    std::unique_lock lock(Lock);
    // The wait also returns true on a stop if pictures are left, hence the second check.
    while (Arrived.wait(lock, stop, [this] { return !Waiting.empty(); }) && !stop.stop_requested()) {
        std::shared_ptr<PendingImage> picture = Waiting.front().lock();
        Waiting.pop_front();
        lock.unlock();
        if (picture)
            picture->Make();
        // This may be the last owner, so the picture is let go before the lock is taken again.
        picture.reset();
        lock.lock();
    }
}
