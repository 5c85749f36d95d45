#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// Threads that call `WorkOut()` on what is queued for them, in order, so that no frame has to. Whatever is dropped
/// before its turn is passed over; `T::WorkOut` must be safe to call from any thread, and more than once.
template <class T>
class WorkQueue {
public:
    explicit WorkQueue(int threads) {
        for (int i = 0; i < threads; ++i)
            Threads.emplace_back([this](std::stop_token stop) { Run(stop); });
    }

    /// An urgent one goes before all that are waiting.
    void Queue(const std::shared_ptr<T>& work, bool urgent = false) {
        const std::scoped_lock lock(Lock);
        Waiting.insert(urgent ? Waiting.begin() : Waiting.end(), work);
        Arrived.notify_one();
    }

private:
    void Run(std::stop_token stop) {
        std::unique_lock lock(Lock);
        while (Arrived.wait(lock, stop, [this] { return !Waiting.empty(); }) && !stop.stop_requested()) {
            std::shared_ptr<T> work = Waiting.front().lock();
            Waiting.pop_front();
            lock.unlock();
            if (work)
                work->WorkOut();
            work.reset();
            lock.lock();
        }
    }

    std::mutex Lock;
    std::condition_variable_any Arrived;
    std::deque<std::weak_ptr<T>> Waiting;
    std::vector<std::jthread> Threads; ///< Last, so that they start after and end before all that they use.
};
