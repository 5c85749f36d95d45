#pragma once

#include "BrambleFramework/animators/PropMaterial.h"

/// Blends its object's material round and round through some colours.
class PropColor : public PropMaterial {
public:
    std::vector<Color> Colors;  ///< Two at least.
    float CycleTime = 2;        ///< Seconds from one colour to the next.
    std::string ShaderProperty; ///< The name of the material's colour to set; empty is its tint.

    int NextIdx() const { return CurrIdx + 1 < std::ssize(Colors) ? CurrIdx + 1 : 0; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    double Elapsed = 0;
    int CurrIdx = 0;
    bool InvalidSettings = false;
};
