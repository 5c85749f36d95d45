#pragma once

#include "engine/math/Curve.h"
#include "engine/resources/Asset.h"

#include <memory>

/// A shared easing over the time 0 to 1. Its value 0 stands for the start and 1 for the end; beyond them it overshoots.
class TweenCurve : public Asset {
public:
    explicit TweenCurve(::Curve curve) : Curve(std::move(curve)) {}

    ::Curve Curve;
};

using TweenCurvePtr = std::shared_ptr<TweenCurve>;
