#pragma once

#include "BrambleFramework/tween/Tween.h"

class CanvasGroup;

/// Fades an element and all below it. It stays still on an element without a `CanvasGroup`.
class TweenAlpha : public Tween {
public:
    float FromAlpha = 1;
    float ToAlpha = 1;

    TweenAlpha() : Tween(TweenStyle::Alpha) {}
    Tween& Set(float from, float to);

private:
    bool Prepare() override;
    void Apply(float time) override;
    Readout Read() const override;

    Ref<CanvasGroup> Group;
};
