#include "BrambleFramework/time/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <vector>

namespace {

using namespace std::chrono;
using TickCount = duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

constexpr sys_days FirstDay = year(1) / January / 1;

sys_time<TickCount> ToSystem(DateTime time) {
    return FirstDay + TickCount(time.Ticks);
}

DateTime FromSystem(sys_time<TickCount> time) {
    return {(time - FirstDay).count()};
}

std::string Write(DateTime time, char separator, std::string_view zone) {
    const auto [year, month, day, hour, minute, second] = time.Split();
    return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}{}", year, month, day, separator, hour, minute, second,
                       zone);
}

/// The numbers of a text that matches `layout`, where "#" stands for a digit; none when it does not match.
std::vector<int> Scan(std::string_view text, std::string_view layout) {
    if (text.size() != layout.size())
        return {};
    std::vector<int> numbers{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (layout[i] == '#' && text[i] >= '0' && text[i] <= '9')
            numbers.back() = numbers.back() * 10 + (text[i] - '0');
        else if (layout[i] != '#' && layout[i] == text[i])
            numbers.push_back(0);
        else
            return {};
    }
    return numbers;
}

} // namespace

std::optional<DateTime> DateTime::From(const Parts& parts) {
    const year_month_day date = year(parts.Year) / parts.Month / parts.Day;
    const auto isBelow = [](int value, int limit) { return value >= 0 && value < limit; };
    if (!date.ok() || parts.Year < 1 || !isBelow(parts.Hour, 24) || !isBelow(parts.Minute, 60) ||
        !isBelow(parts.Second, 60))
        return std::nullopt;
    return FromSystem(sys_days(date) + hours(parts.Hour) + minutes(parts.Minute) + seconds(parts.Second));
}

DateTime DateTime::UtcNow() {
    return FromSystem(floor<TickCount>(system_clock::now()));
}

std::optional<DateTime> DateTime::ParseShort(std::string_view text, int nearYear) {
    const std::vector<int> n = Scan(text, "##-##-## ##:##:##");
    if (n.empty())
        return std::nullopt;
    // The century that puts the year within 50 years of `nearYear`, the later on a tie.
    const int century = (nearYear - n[0] + 50) / 100 * 100;
    return From({century + n[0], n[1], n[2], n[3], n[4], n[5]});
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    const bool isEast = text.find('+') != text.npos;
    const std::vector<int> n = Scan(text, isEast ? "####-##-##T##:##:##+##:##" : "####-##-##T##:##:##-##:##");
    const auto local = n.empty() ? std::nullopt : From({n[0], n[1], n[2], n[3], n[4], n[5]});
    if (!local)
        return std::nullopt;
    const TimeSpan offset = TimeSpan::FromMinutes(n[6] * 60 + n[7]);
    return isEast ? *local - offset : *local + offset;
}

DateTime::Parts DateTime::Split() const {
    const sys_days midnight = floor<days>(ToSystem(*this));
    const year_month_day date(midnight);
    const hh_mm_ss clock(ToSystem(*this) - midnight);
    return {int(date.year()),           int(unsigned(date.month())),  int(unsigned(date.day())),
            int(clock.hours().count()), int(clock.minutes().count()), int(clock.seconds().count())};
}

int DateTime::DayOfYear() const {
    const sys_days today = floor<days>(ToSystem(*this));
    return int((today - sys_days(year_month_day(today).year() / January / 1)).count()) + 1;
}

DateTime DateTime::ToLocal() const {
    const std::time_t moment = floor<seconds>(ToSystem(*this)).time_since_epoch().count();
    std::tm local{};
    return localtime_r(&moment, &local) ? AddSeconds(double(local.tm_gmtoff)) : *this;
}

std::string DateTime::ToIso8601() const {
    return Write(*this, 'T', "+00:00");
}

std::string ToString(DateTime time) {
    return Write(time, ' ', "Z");
}
