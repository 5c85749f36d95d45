#pragma once

#include "engine/scene/Component.h"

#include <span>

class Renderer;

/// Switches the picture to its best, for screenshots and trailers.
class HighQuality : public Component {
public:
    /// Sets the highest quality level and treats every renderer in the scene.
    static void Activate();
    /// Makes each one cast and receive shadows.
    static void Activate(std::span<Renderer* const> renderers);
};
