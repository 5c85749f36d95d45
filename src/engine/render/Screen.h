#pragma once

#include "engine/math/Math.h"

enum class ScreenOrientation { Portrait, Landscape };

/// The picture that the player sees. It is measured in pixels from its lower left corner, also without a window.
class Screen {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    static constexpr float DefaultDpi = 96;
    /// 0 has blob shadows and draws straight to the window; 1 has a shadow map and smooth edges.
    static constexpr int QualityLevelCount = 2;

    static int Width() { return Pixels.x; }
    static int Height() { return Pixels.y; }
    static Vector2 Size() { return Pixels; }
    static ScreenOrientation Orientation();
    /// The part that no notch or system bar covers.
    static Rect SafeArea() { return {{0, 0}, Size()}; }
    static float Dpi() { return Density; }

    static int QualityLevel() { return Quality; }
    /// A level out of range picks the nearest one.
    static void SetQualityLevel(int level);
    static bool IsHighQuality() { return Quality > 0; }

    /// For the window, and for whatever stands in for one. A side of 0 picks the default size.
    static void Resize(int width, int height, float dpi = DefaultDpi);

private:
    static inline glm::ivec2 Pixels{DefaultWidth, DefaultHeight};
    static inline float Density = DefaultDpi;
    static inline int Quality = QualityLevelCount - 1;
};
