/*
 * Works through a queue of clips on its own thread, with the lock released while samples are made
 * so that `Queue` need not wait for them.
 */
#include "engine/audio/ClipWorker.h"

void ClipWorker::Queue(const AudioClipPtr& clip, bool urgent) {
    const std::scoped_lock lock(Lock);
    Waiting.insert(urgent ? Waiting.begin() : Waiting.end(), clip);
    Arrived.notify_one();
}

void ClipWorker::Run(std::stop_token stop) {
    std::unique_lock lock(Lock);
    while (Arrived.wait(lock, stop, [this] { return !Waiting.empty(); }) && !stop.stop_requested()) {
        // The queue holds weak pointers, so a clip dropped while it waited is skipped.
        AudioClipPtr clip = Waiting.front().lock();
        Waiting.pop_front();
        lock.unlock();
        if (clip)
            clip->WorkOut();
        clip.reset();
        lock.lock();
    }
}
