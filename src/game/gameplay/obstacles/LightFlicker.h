#pragma once

#include "engine/scene/Component.h"

class Light;

/// Makes the light on its object flicker like a flame.
class LightFlicker : public Component {
public:
    bool flicker = true;
    float flickerIntensity = 0.5f; ///< How far below its own intensity the light can dip.

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float baseIntensity = 0;
    Ref<Light> lightComp;
};
