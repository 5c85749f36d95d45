#pragma once

#include "BrambleFramework/time/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

/// A moment, in ticks of 100 nanoseconds since 0001-01-01 00:00:00. It is in UTC unless it came from `ToLocal`.
struct DateTime {
    /// A moment as a calendar and a clock show it.
    struct Parts {
        int Year = 1;
        int Month = 1;
        int Day = 1;
        int Hour = 0;
        int Minute = 0;
        int Second = 0;
    };

    std::int64_t Ticks = 0;

    /// The earliest moment, which stands for no time at all.
    static constexpr DateTime Min() { return {}; }
    /// Nothing when the calendar has no such moment.
    static std::optional<DateTime> From(const Parts& parts);
    /// By the device's clock, which the player can set.
    static DateTime UtcNow();
    /// Reads "yy-MM-dd HH:mm:ss", taking the year of that ending that lies nearest `nearYear`.
    static std::optional<DateTime> ParseShort(std::string_view text, int nearYear);
    /// Reads "yyyy-MM-ddTHH:mm:sszzz" as the moment it denotes.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    Parts Split() const;
    /// 1 on the first of January.
    int DayOfYear() const;
    /// 0 on a Sunday.
    int DayOfWeek() const { return int((Ticks / TimeSpan::TicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TicksPerDay}; }
    /// What a clock in the device's time zone shows at this moment.
    DateTime ToLocal() const;
    /// As "yyyy-MM-ddTHH:mm:sszzz", with a zero offset and without the fraction of the second.
    std::string ToIso8601() const;

    constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    constexpr DateTime operator+(TimeSpan span) const { return {Ticks + span.Ticks}; }
    constexpr DateTime operator-(TimeSpan span) const { return {Ticks - span.Ticks}; }
    constexpr TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
    constexpr auto operator<=>(const DateTime&) const = default;
};

/// As "2024-05-31 13:07:00Z".
std::string ToString(DateTime time);
