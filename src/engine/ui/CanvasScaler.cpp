/*
 * Takes the smaller of the two ratios, so neither side of the canvas falls below its least.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const Vector2 least =
        screenSize.x > screenSize.y ? Vector2{ReferenceResolution.y, LandscapeHeight} : ReferenceResolution;
    return std::min(screenSize.x / least.x, screenSize.y / least.y);
}
