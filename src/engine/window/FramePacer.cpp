#include "engine/window/FramePacer.h"

#include <thread>
#include <utility>

float FramePacer::WaitForFrame(int framesPerSecond) {
    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
    Due = std::max(Due, Clock::now());
    std::this_thread::sleep_until(Due);
    Due += Clock::duration(std::chrono::seconds(1)) / framesPerSecond;

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(LastFrame, now)).count();
}
