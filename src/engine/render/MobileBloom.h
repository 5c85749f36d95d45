#pragma once

#include "engine/render/ImageEffect.h"

#include <memory>

/// Makes the bright parts of a camera's picture glow.
class MobileBloom : public ImageEffect {
public:
    float intensity = 0.7f;   ///< Strength of the added glow.
    float threshhold = 0.75f; ///< Only what is brighter glows.
    float blurWidth = 1;      ///< Spread of the blur.
    bool extraBlurry = false; ///< Blurs twice.

    void Apply(const Framebuffer& source, const Region& destination) override;

protected:
    void OnDisable() override;

private:
    bool supported = false;
    std::shared_ptr<Framebuffer> tempRtA; ///< The working images, at a quarter of the picture's width and height.
    std::shared_ptr<Framebuffer> tempRtB;
};
