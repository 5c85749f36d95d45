/*
 * Rounds, averages and blends numbers. The rounding functions test for a divisor of 0 before they
 * divide, and the averages share Mean, which does the same for an empty list. The two wave blends
 * differ only in sine or cosine.
 */
#include "BrambleFramework/util/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

template <class T>
T Mean(std::span<const T> values) {
    return values.empty() ? T{} : std::accumulate(values.begin(), values.end(), T{}) / float(values.size());
}

} // namespace

namespace Util {

int RoundTo(int num, int divisor) {
    // Dividing as double keeps the fraction that nearbyint needs: 25 to tens is 2.5, which goes to
    // the even 2 and gives 20.
    return divisor == 0 ? num : divisor * int(std::nearbyint(double(num) / divisor));
}

float RoundTo(float num, float divisor) {
    // An exact multiple is returned untouched, which spares it the rounding errors of dividing and
    // multiplying back.
    return divisor == 0 || std::fmod(num, divisor) == 0 ? num : divisor * std::nearbyint(num / divisor);
}

int RoundUp(int num, int divisor) {
    const int remainder = divisor == 0 ? 0 : num % divisor;
    // For 7 and 5 the remainder is 2, so the result is 7 + 5 - 2 = 10.
    return remainder == 0 ? num : num + divisor - remainder;
}

float RoundUp(float num, float divisor) {
    const float remainder = divisor == 0 ? 0 : std::fmod(num, divisor);
    return remainder == 0 ? num : num + divisor - remainder;
}

double Clamp(double val, double min, double max) {
    return val <= min ? min : std::min(val, max);
}

Vector2 GetAvg(std::span<const Vector2> values) {
    return Mean(values);
}

float GetAvg(std::span<const float> values) {
    return Mean(values);
}

float GetMax(std::span<const float> values) {
    return values.empty() ? 0 : std::max(0.f, std::ranges::max(values));
}

float LerpSin(float a, float b, float t) {
    // Halfway, sin(Pi / 4) is about 0.707, so 0 to 10 gives 7.07. Nothing clamps `t`: past 1 the
    // result turns back towards `a`.
    return LerpUnclamped(a, b, std::sin(t * Pi / 2));
}

float LerpCos(float a, float b, float t) {
    return LerpUnclamped(a, b, std::cos(t * Pi / 2));
}

} // namespace Util
