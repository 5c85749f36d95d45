/*
 * Draws numbers and points from a 64-bit state that `Next` alone advances. The number and order of
 * draws in each method are part of its result: changing them shifts whatever the generator yields
 * afterwards.
 */
#include "engine/math/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>

Random& Random::Shared() {
    static Random generator;
    return generator;
}

Random& Random::Cosmetic() {
    // Seeded unlike `Shared`, which starts from 0, so the two do not run in step.
    static Random generator(1);
    return generator;
}

void Random::Seed(std::int32_t seed) {
    State = 0;
    Next();
    State += std::uint32_t(seed);
    Next();
}

std::uint32_t Random::Next() {
    const std::uint64_t old = State;
    State = old * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top five bits of the old state choose the rotation.
    return std::rotr(std::uint32_t((old >> 18 ^ old) >> 27), int(old >> 59));
}

float Random::Value() {
    // 24 bits fit a float exactly, and dividing by the largest makes 1 reachable.
    return float(Next() >> 8) / float(0xFFFFFF);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Random::Range(int min, int max) {
    // Taken in 64 bits, as `max - min` can overflow an int.
    const auto count = std::uint64_t(std::max<std::int64_t>(std::int64_t(max) - min, 0));
    // Scales the draw instead of taking a remainder: 0x80000000 with a count of 10 gives 5.
    return int(min + std::int64_t(Next() * count >> 32));
}

Vector2 Random::InsideUnitCircle() {
    // Area grows with the square of the radius, so the root spreads points evenly: a quarter of
    // them fall within half the radius.
    const float radius = std::sqrt(Value());
    const float angle = Range(0.f, 2 * Pi);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::InsideUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vector3 Random::OnUnitSphere() {
    // Slices of equal height have equal area on a sphere, so an even `y` covers it evenly.
    const float y = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * Pi);
    const float ring = std::sqrt(1 - y * y);
    return {ring * std::cos(angle), y, ring * std::sin(angle)};
}
