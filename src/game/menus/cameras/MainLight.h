#pragma once

#include "engine/render/Light.h"

class DetailEventArgs;

/// Gives the light of its object the intensity that suits the detail option.
class MainLight : public Component {
public:
    float IntensityBloomOff = 0.75f; ///< At low detail; at high detail the light keeps its own.

    void SetDetail(bool high);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnDetail(const DetailEventArgs& e);

    float IntensityNormal = 0;
    Ref<Light> Lit;
};
