#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// The base of components that follow the pointers' average from frame to frame. A derived component calls the create
/// and frame steps from its own. The change is zero in a frame in which a finger comes or goes.
class XInputMono : public Component {
public:
    Vector2 GetDeltaPxlAvg() const { return CurrPosPxlAvg - PrevPosPxlAvg; }
    float GetDeltaPxlAvgMag() const { return glm::length(GetDeltaPxlAvg()); }
    /// Pixels a frame.
    float GetPxlVel() const { return GetDeltaPxlAvgMag(); }

    Vector2 GetDeltaPctAvg() const;
    float GetDeltaPctAvgMag() const { return glm::length(GetDeltaPctAvg()); }
    /// Screens a frame.
    float GetPctVel() const { return GetDeltaPctAvgMag(); }

protected:
    void OnCreate() override;
    void OnFrame() override;

    int CurrInputCount = 0;
    int PrevInputCount = 0;
    Vector2 CurrPosPxlAvg{};
    Vector2 PrevPosPxlAvg{};

private:
    void ReadPointers();
};
