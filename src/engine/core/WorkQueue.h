#pragma once

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// Threads that call `WorkOut()` on what is queued for them, in order, so that no frame has to. Whatever is dropped
/// before its turn is passed over; `T::WorkOut` must be safe to call from any thread, and more than once.
///
/// A copy of the process made by fork() gets none of the threads, so there the queue takes nothing, and whoever needs a
/// piece of work does it. The fork waits until no thread is in the middle of one, so that nothing is left half made
/// and no lock that the work took is left held in the copy. Queues are made and dropped on the main thread.
template <class T>
class WorkQueue {
public:
    explicit WorkQueue(int threads) {
        static std::once_flag registered;
        std::call_once(registered, [] { pthread_atfork(&HoldAll, &ReleaseAll, &AbandonAll); });
        Live.push_back(this);
        for (int i = 0; i < threads; ++i)
            Threads.emplace_back([this](std::stop_token stop) { Run(stop); });
    }

    ~WorkQueue() { std::erase(Live, this); }

    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    /// An urgent one goes before all that are waiting.
    void Queue(const std::shared_ptr<T>& work, bool urgent = false) {
        const std::scoped_lock lock(Lock);
        if (Threads.empty())
            return;
        Waiting.insert(urgent ? Waiting.begin() : Waiting.end(), work);
        Arrived.notify_one();
    }

private:
    void Run(std::stop_token stop) {
        std::unique_lock lock(Lock);
        while (Arrived.wait(lock, stop, [this] { return !Waiting.empty(); }) && !stop.stop_requested()) {
            std::shared_ptr<T> work = Waiting.front().lock();
            Waiting.pop_front();
            ++Working;
            lock.unlock();
            if (work)
                work->WorkOut();
            work.reset();
            lock.lock();
            if (--Working == 0)
                Idle.notify_all();
        }
    }

    static void HoldAll() {
        for (WorkQueue* queue : Live) {
            std::unique_lock lock(queue->Lock);
            queue->Idle.wait(lock, [queue] { return queue->Working == 0; });
            lock.release();
        }
    }

    static void ReleaseAll() {
        for (WorkQueue* queue : Live)
            queue->Lock.unlock();
    }

    static void AbandonAll() {
        for (WorkQueue* queue : Live) {
            // Their threads are not in this copy, so they can be neither stopped nor joined: only forgotten.
            new std::vector<std::jthread>(std::move(queue->Threads));
            queue->Threads.clear();
            queue->Waiting.clear();
            queue->Lock.unlock();
        }
    }

    static inline std::vector<WorkQueue*> Live;

    std::mutex Lock;
    std::condition_variable_any Arrived;
    std::condition_variable Idle;
    std::deque<std::weak_ptr<T>> Waiting;
    int Working = 0;                   ///< Threads in the middle of a piece of work.
    std::vector<std::jthread> Threads; ///< Last, so that they start after and end before all that they use.
};
