#pragma once

#include "BrambleFramework/tween/Tween.h"

class RectTransform;

/// Moves an element, in canvas units from where its template placed it.
class TweenPos : public Tween {
public:
    Vector3 FromRelPos{};
    Vector3 ToRelPos{};

    TweenPos() : Tween(TweenStyle::Pos) {}
    Tween& Set(Vector2 from, Vector2 to);

private:
    bool Prepare() override;
    void Apply(float time) override;
    Readout Read() const override;

    Ref<RectTransform> RectTfm;
    Vector3 FromPos{};
    Vector3 ToPos{};
};
