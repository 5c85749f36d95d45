/*
 * Fills numbered placeholders in a pattern and writes each value under a short style text.
 * `FormatList` walks the pattern and calls `Render`, which picks a path by the stored type;
 * `Styled` then reads the style and leaves the digits to one of the two `Fixed` overloads. A
 * placeholder that cannot be filled is copied, not reported.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

/// The number that `text` consists of, or `fallback`.
int NumberIn(std::string_view text, int fallback) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number that is not negative: "2x", "-1" and an empty text all
    // give `fallback`.
    return error == std::errc{} && end == text.data() + text.size() && number >= 0 ? number : fallback;
}

/// `tens` moves the point to the right, as a percentage does.
std::string Fixed(double value, int wholeDigits, int decimals, int tens = 0) {
    value *= std::pow(10.0, tens);
    // The width counts the minus sign and the point too: -1.5 with one whole digit and two
    // decimals takes 1 + 1 + 3 = 5 places, "-1.50".
    const int width = (value < 0) + wholeDigits + (decimals > 0 ? decimals + 1 : 0);
    return fmt::format("{:0{}.{}f}", value, width, decimals);
}

/// Exact over the whole range, where a double keeps only 53 bits: the digits are written before anything is added.
std::string Fixed(std::int64_t value, int wholeDigits, int decimals, int tens = 0) {
    std::string number = fmt::to_string(value);
    const int sign = value < 0;
    // Zero gets no further digits, or 0 per cent would come out as "000".
    if (value != 0)
        number.append(tens, '0');
    // The zeros go in after the minus, so -7 under "D3" becomes "-007".
    if (const int digits = int(number.size()) - sign; digits < wholeDigits)
        number.insert(sign, wholeDigits - digits, '0');
    if (decimals > 0)
        number += '.' + std::string(decimals, '0');
    return number;
}

std::string Grouped(std::string number) {
    const int firstDigit = number.starts_with('-');
    // Runs leftwards from the point, so an insertion never shifts a place still to come. Stopping
    // at `firstDigit` keeps "-123456" from becoming "-,123,456".
    for (int at = int(std::min(number.find('.'), number.size())) - 3; at > firstDigit; at -= 3)
        number.insert(number.begin() + at, ',');
    return number;
}

template <class Number>
std::string Styled(Number value, std::string_view style) {
    const auto digits = [&](int fallback) { return std::min(NumberIn(style.substr(1), fallback), 99); };
    switch (style.front()) {
    case 'F':
    case 'f':
        return Fixed(value, 1, digits(2));
    case 'N':
    case 'n':
        return Grouped(Fixed(value, 1, digits(2)));
    case 'P':
    case 'p':
        return Fixed(value, 1, digits(2), 2) + " %";
    case 'D':
    case 'd':
        return Fixed(value, digits(1), 0);
    case 'X':
        return fmt::format("{:0{}X}", std::int64_t(value), digits(1));
    default:
        // Under "00.0" the two zeros before the point ask for two whole digits, and 4 - 2 - 1
        // leaves one decimal.
        const std::size_t point = std::min(style.find('.'), style.size());
        return Fixed(value, int(std::ranges::count(style.substr(0, point), '0')),
                     std::max(int(style.size() - point) - 1, 0));
    }
}

template <class Vector>
std::string StyledVector(Vector vector, std::string_view style) {
    std::string text = "(";
    for (int axis = 0; axis < vector.length(); ++axis)
        text += Styled(vector[axis], style) + (axis + 1 < vector.length() ? ", " : ")");
    return text;
}

} // namespace

std::string FormatArg::Render(std::string_view style) const {
    return std::visit(
        [&]<class T>(const T& value) -> std::string {
            if constexpr (std::same_as<T, std::string>)
                return value;
            else if constexpr (std::same_as<T, std::int64_t>)
                return style.empty() ? fmt::to_string(value) : Styled(value, style);
            else if constexpr (std::is_arithmetic_v<T>)
                return style.empty() ? fmt::to_string(value) : Styled(double(value), style);
            else
                return StyledVector(value, style.empty() ? "F1" : style);
        },
        Value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // This step and the loop's own pass both braces, of which one is written.
            text += pattern[at++];
            continue;
        }
        if (const std::size_t close = rest.front() == '{' ? rest.find('}') : rest.npos; close != rest.npos) {
            const std::string_view inside = rest.substr(1, close - 1);
            const std::size_t colon = inside.find(':');
            const int index = NumberIn(inside.substr(0, colon), -1);
            if (index >= 0 && index < std::ssize(args)) {
                text += args[index].Render(colon == inside.npos ? "" : inside.substr(colon + 1));
                // `close` is counted from `at`, so this lands on the '}' and the loop steps past
                // it.
                at += close;
                continue;
            }
        }
        // A '{' without a usable index also ends up here: it is copied alone, and what follows it
        // is read on as ordinary pattern text.
        text += rest.front();
    }
    return text;
}
