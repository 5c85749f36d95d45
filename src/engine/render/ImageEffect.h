#pragma once

#include "engine/scene/Component.h"

class Framebuffer;
struct Region;

/// Reworks the finished picture of the camera on its object. The first enabled one counts.
class ImageEffect : public Component {
public:
    /// Draws all of `source`, changed, to `destination`.
    virtual void Apply(const Framebuffer& source, const Region& destination) = 0;
};
