#pragma once

#include <span>
#include <string_view>

/// What one frame cost, in milliseconds.
struct FrameCost {
    double Logic = 0;     ///< On the clock, until drawing began.
    double Whole = 0;     ///< On the clock, until the picture was shown.
    double Processor = 0; ///< Of all threads since the frame before, the driver's included.
};

void PrintHeading();
/// One line of the table. There must be at least one frame.
void PrintTimings(std::string_view phase, std::span<const FrameCost> frames);
