#pragma once

#include "engine/math/Math.h"

#include <span>

namespace Util {

/// The nearest multiple of `divisor`, ties going to the even one. A divisor of 0 leaves `num` as it is.
int RoundTo(int num, int divisor);
float RoundTo(float num, float divisor);
/// The smallest multiple of `divisor` that is not below `num`, for `num` >= 0. A divisor of 0 leaves `num` as it is.
int RoundUp(int num, int divisor);
float RoundUp(float num, float divisor);

double Clamp(double val, double min, double max);

/// Zero for an empty list.
Vector2 GetAvg(std::span<const Vector2> values);
float GetAvg(std::span<const float> values);
/// The largest of 0 and all values.
float GetMax(std::span<const float> values);

/// Along a quarter of a sine wave, so it is `a` at `t` = 0 and eases into `b`.
float LerpSin(float a, float b, float t);
/// Along a quarter of a cosine wave, so it is `b` at `t` = 0 and `a` at 1.
float LerpCos(float a, float b, float t);

} // namespace Util
