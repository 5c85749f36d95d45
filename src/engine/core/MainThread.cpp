/*
 * Keeps a locked list of functions that any thread may fill and `RunPosted` empties in the order
 * posted.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Queue {
    std::mutex Lock;
    std::vector<std::function<void()>> Work;
};

Queue& TheQueue() {
    // Never destroyed: a worker thread may still post while the process exits.
    static Queue& queue = *new Queue;
    return queue;
}

// Takes the whole list under the lock and releases it before anything runs, so work that posts
// again neither deadlocks nor runs in the same pass.
std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(TheQueue().Lock);
    return std::exchange(TheQueue().Work, {});
}

} // namespace

void MainThread::Post(std::function<void()> work) {
    const std::scoped_lock lock(TheQueue().Lock);
    TheQueue().Work.push_back(std::move(work));
}

void MainThread::RunPosted() {
    for (const auto& work : TakePosted())
        work();
}

void MainThread::DropPosted() {
    TakePosted();
}
