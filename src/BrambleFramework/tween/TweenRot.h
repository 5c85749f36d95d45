#pragma once

#include "BrambleFramework/tween/Tween.h"

/// Turns an element, in degrees from how its template placed it.
class TweenRot : public Tween {
public:
    Vector3 FromRelRot{};
    Vector3 ToRelRot{};

    TweenRot() : Tween(TweenStyle::Rot) {}
    Tween& Set(Vector3 from, Vector3 to);
    /// In the plane of the screen, anticlockwise.
    Tween& Set(float from, float to) { return Set({0, 0, from}, {0, 0, to}); }

private:
    bool Prepare() override;
    void Apply(float time) override;
    void Finish() override;
    Readout Read() const override;

    Vector3 FromRot{};
    Vector3 ToRot{};
};
