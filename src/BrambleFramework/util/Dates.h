#pragma once

#include "BrambleFramework/time/DateTime.h"

namespace Util {

/// Both ends included.
constexpr bool IsInRange(TimeSpan t, TimeSpan min, TimeSpan max) {
    return min <= t && t <= max;
}
constexpr bool IsInRange(DateTime d, DateTime min, DateTime max) {
    return min <= d && d <= max;
}

/// Days since 0001-01-01.
constexpr int GetDayCount(DateTime date) {
    return int(date.Ticks / TimeSpan::TicksPerDay);
}
/// Days between the two calendar dates, whatever their times of day.
constexpr int GetDayDiff(DateTime dateNewer, DateTime dateOlder) {
    return GetDayCount(dateNewer) - GetDayCount(dateOlder);
}

/// Known for 2019 to 2039; any other year gets the day that 2019 had.
DateTime ChineseNewYear(int year);
/// By the Gregorian calendar.
DateTime EasterSunday(int year);
void EasterSunday(int year, int& month, int& day);

} // namespace Util
