/*
 * Holds a duration as a whole number of ticks. The factories from minutes to days pass through
 * `FromSeconds` and its rounding, while `FromMilliseconds` stays in integers.
 */
#pragma once

#include <compare>
#include <cstdint>

/// A length of time, in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    std::int64_t Ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) {
        // The cast drops the fraction, so half a tick is first added away from zero: -0.00000026 s
        // is -2.6 ticks, becomes -3.1 and gives -3, where the bare cast would give -2.
        return {std::int64_t(seconds * TicksPerSecond + (seconds < 0 ? -0.5 : 0.5))};
    }
    static constexpr TimeSpan FromMilliseconds(std::int64_t count) { return {count * TicksPerMillisecond}; }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr double TotalSeconds() const { return double(Ticks) / TicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};
