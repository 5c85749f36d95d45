#pragma once

#include "BrambleFramework/tween/Tween.h"

/// Scales an element, whatever scale its template gave it.
class TweenScale : public Tween {
public:
    Vector3 FromScale{1};
    Vector3 ToScale{1};

    TweenScale() : Tween(TweenStyle::Scale) {}
    Tween& Set(Vector3 from, Vector3 to);
    Tween& Set(float from, float to) { return Set(Vector3(from), Vector3(to)); }

private:
    void Apply(float time) override;
    Readout Read() const override;
};
