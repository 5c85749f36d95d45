#include "engine/core/WorkQueue.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>

namespace {

using namespace std::chrono_literals;

/// Work that keeps a lock while it is done, as painting keeps the allocator's now and then.
struct Slow {
    static inline std::mutex Held;
    std::atomic<bool> Made = false;

    void WorkOut() {
        const std::scoped_lock lock(Held);
        std::this_thread::sleep_for(10ms);
        Made = true;
    }
};

TEST(WorkQueueTest, AForkWaitsForTheWorkInHandAndTheCopyTakesNoMore) {
    WorkQueue<Slow> queue(2);
    std::vector<std::shared_ptr<Slow>> works;
    for (int i = 0; i < 12; ++i)
        queue.Queue(works.emplace_back(std::make_shared<Slow>()));
    std::this_thread::sleep_for(15ms);

    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        // A thread that held the lock at the fork would hold it here for ever.
        const bool free = Slow::Held.try_lock();
        if (free)
            Slow::Held.unlock();
        const auto extra = std::make_shared<Slow>();
        queue.Queue(extra);
        std::this_thread::sleep_for(30ms);
        _exit(free && !extra->Made ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(copy, &status, 0), copy);
    EXPECT_EQ(status, 0);

    // The original goes on with all of it.
    for (int wait = 0; wait < 200 && !works.back()->Made; ++wait)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(std::ranges::all_of(works, [](const auto& work) { return bool(work->Made); }));
}

} // namespace
