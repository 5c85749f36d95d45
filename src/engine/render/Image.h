/*
 * Holds an image as one row-by-row array, so that in a width of 4, At(2, 1) is pixel 1 * 4 + 2 =
 * 6; coordinates are not checked.
 */
#pragma once

#include "engine/math/Color.h"

#include <vector>

/// Pixels in memory, top row first, with straight alpha.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<Color32> Pixels;

    Image() = default;
    Image(int width, int height, Color32 fill = {0, 0, 0, 0})
        : Width(width), Height(height), Pixels(std::size_t(width) * height, fill) {}

    Color32& At(int x, int y) { return Pixels[std::size_t(y) * Width + x]; }
    Color32 At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
};
