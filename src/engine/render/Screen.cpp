/*
 * Keeps the screen's size, density and quality in statics that the rest of the engine reads.
 */
#include "engine/render/Screen.h"

#include <algorithm>

ScreenOrientation Screen::Orientation() {
    // A square screen counts as portrait.
    return Width() > Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Screen::SetQualityLevel(int level) {
    Quality = std::clamp(level, 0, QualityLevelCount - 1);
}

void Screen::Resize(int width, int height, float dpi) {
    // One bad side drops both: 800 by 0 gives 540 by 960.
    Pixels = width > 0 && height > 0 ? glm::ivec2(width, height) : glm::ivec2(DefaultWidth, DefaultHeight);
    Density = dpi;
}
