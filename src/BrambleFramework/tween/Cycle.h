#pragma once

#include <cmath>

/// How far `time` lies into a repeating cycle, from 0 towards 1. The exact end of the first cycle gives 1.
inline float CycleFraction(float time, float length) {
    return time == length ? 1 : std::fmod(time, length) / length;
}
