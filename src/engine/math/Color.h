/*
 * Holds colours as floats for arithmetic and as bytes for storage, with `Pack` and `Unpack`
 * leading from one to the other. The float operators work on all four channels, alpha included,
 * and do not clamp; values outside 0 to 1 survive until `Pack` cuts them off.
 */
#pragma once

#include <cstdint>

/// A display (sRGB) colour with straight alpha; channels run from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color operator+(Color o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(Color o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float k) const { return {R * k, G * k, B * k, A * k}; }
};

/// The colour written 0xRRGGBB.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // The shift binds tighter than the mask: 0xFF8000 splits into 255, 128 and 0, giving about 1,
    // 0.502 and 0.
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
}

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

/// A colour in four bytes, as pixels and vertices store it.
struct Color32 {
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    std::uint8_t A = 255;

    constexpr bool operator==(const Color32&) const = default;
};

constexpr std::uint8_t ToByte(float channel) {
    // Adding a half rounds to the nearest byte, as the cast truncates: 0.5 becomes 127.5 + 0.5 =
    // 128.
    return std::uint8_t(channel <= 0 ? 0 : channel >= 1 ? 255 : channel * 255 + 0.5f);
}

constexpr Color32 Pack(Color c) {
    return {ToByte(c.R), ToByte(c.G), ToByte(c.B), ToByte(c.A)};
}

// Packing the result again gives the same bytes, thanks to that rounding.
constexpr Color Unpack(Color32 c) {
    return Color{float(c.R), float(c.G), float(c.B), float(c.A)} * (1.f / 255);
}
