/*
 * Drives the alpha of the element's `CanvasGroup`: `Prepare` looks the group up once, and its
 * false result keeps `Apply` and `Read` from being reached without one.
 */
#include "BrambleFramework/tween/TweenAlpha.h"

#include "engine/core/Format.h"
#include "engine/ui/CanvasGroup.h"

Tween& TweenAlpha::Set(float from, float to) {
    FromAlpha = from;
    ToAlpha = to;
    return Enable();
}

bool TweenAlpha::Prepare() {
    Group = Element->Get<CanvasGroup>();
    return bool(Group);
}

void TweenAlpha::Apply(float time) {
    Group->Alpha = GetFloat(FromAlpha, ToAlpha, time);
}

Tween::Readout TweenAlpha::Read() const {
    const auto show = [](float alpha) { return Format("{0:F3}", alpha); };
    return {show(FromAlpha), show(ToAlpha), show(Group->Alpha)};
}
