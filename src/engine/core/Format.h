#pragma once

#include "engine/math/Math.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// One value for a numbered placeholder: a number, a text, a vector, or anything with a `ToString` overload.
class FormatArg {
public:
    FormatArg(bool value) : Value(std::string(value ? "True" : "False")) {}
    FormatArg(std::integral auto value) : Value(std::int64_t(value)) {}
    FormatArg(float value) : Value(value) {}
    FormatArg(double value) : Value(value) {}
    FormatArg(const char* text) : Value(std::string(text)) {}
    FormatArg(std::string_view text) : Value(std::string(text)) {}
    FormatArg(std::string text) : Value(std::move(text)) {}
    FormatArg(Vector2 value) : Value(value) {}
    FormatArg(Vector3 value) : Value(value) {}

    template <class T>
    requires requires(const T& value) { ToString(value); }
    FormatArg(const T& value) : Value(std::string(ToString(value))) {}

    /// The text under `style`: "F2" or "0.00" for decimals, "D3" or "000" for leading zeros, "N0" for groups of
    /// thousands, "P0" for per cent, "X2" for hexadecimal, empty for the shortest form. A vector gives the style to
    /// each of its numbers, and has one decimal without.
    std::string Render(std::string_view style = {}) const;

private:
    std::variant<std::string, std::int64_t, float, double, Vector2, Vector3> Value;
};

/// Fills the placeholders "{0}", "{1:F2}", ... of `pattern`; "{{" and "}}" are braces. A placeholder without an
/// argument stays as it is written.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(pattern, list);
}
