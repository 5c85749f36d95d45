#pragma once

#include <chrono>

/// Measures frames, and holds them to a rate where the driver does not wait for the display.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one began.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point Due = Clock::now();
    Clock::time_point LastFrame = Due;
};
