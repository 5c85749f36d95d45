/*
 * Works out the dates of two movable feasts. Chinese New Year comes from a table of days of the
 * year, Easter from integer arithmetic alone. The functions that return a DateTime build it
 * through Date, which falls back to DateTime::Min for an impossible date.
 */
#include "BrambleFramework/util/Dates.h"

#include <array>

namespace {

constexpr int CnyDoyBase = 2019;
/// The day of the year on which the Chinese New Year falls, from the base year on.
constexpr std::array CnyDoy{36, 25, 43, 32, 22, 41, 29, 48, 37, 26, 44, 34, 23, 42, 31, 50, 39, 28, 46, 35, 24};

DateTime Date(int year, int month, int day) {
    return DateTime::From({year, month, day}).value_or(DateTime::Min());
}

} // namespace

namespace Util {

DateTime ChineseNewYear(int year) {
    const int entry = year - CnyDoyBase;
    const int dayOfYear = CnyDoy[entry >= 0 && entry < std::ssize(CnyDoy) ? entry : 0];
    // Day 1 is 1 January itself, hence the 1 taken off: entry 36 for 2019 gives 5 February.
    return Date(year, 1, 1) + TimeSpan::FromDays(dayOfYear - 1);
}

DateTime EasterSunday(int year) {
    int month = 0;
    int day = 0;
    EasterSunday(year, month, day);
    return Date(year, month, day);
}

void EasterSunday(int year, int& month, int& day) {
    const int golden = year % 19;
    const int century = year / 100;
    const int epact = (century - century / 4 - (8 * century + 13) / 25 + 19 * golden + 15) % 30;
    // Only 28 and 29 change here: 29 becomes 28, and 28 becomes 27 when golden is above 10. This
    // relies on divisions that truncate.
    const int toFullMoon = epact - epact / 28 * (1 - epact / 28 * (29 / (epact + 1)) * ((21 - golden) / 11));
    const int weekday = (year + year / 4 + toFullMoon + 2 - century + century / 4) % 7;
    // For 2024, 4 - 1 + 28 is 31 March; for 2025, 23 - 0 + 28 is 51, so 20 April.
    const int dayOfMarch = toFullMoon - weekday + 28;
    month = dayOfMarch > 31 ? 4 : 3;
    day = dayOfMarch > 31 ? dayOfMarch - 31 : dayOfMarch;
}

} // namespace Util
