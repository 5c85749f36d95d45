#pragma once

#include "engine/scene/SceneObject.h"

/// Scales a screen canvas so that a layout made for one resolution fits every screen.
class CanvasScaler : public Component {
public:
    /// On an upright screen the canvas is at least this large both ways.
    Vector2 ReferenceResolution{1080, 1920};
    /// The least height of the canvas on a screen on its side. Below the reference height, elements stay larger there,
    /// but each screen has to fit.
    float LandscapeHeight = 1920;

    float ScaleFor(Vector2 screenSize) const;
};
