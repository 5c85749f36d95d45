#include "engine/ui/CanvasScaler.h"

#include <algorithm>

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const float height = screenSize.x > screenSize.y ? LandscapeHeight : ReferenceResolution.y;
    return std::min(screenSize.x / ReferenceResolution.x, screenSize.y / height);
}
