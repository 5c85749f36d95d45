/*
 * Holds the course colours of each theme in one constant table, whose columns follow the order of
 * the struct's members.
 */
#include "content/themes/Theme.h"

#include <algorithm>
#include <array>

namespace {

// clang-format off
constexpr std::array<Theme, 6> Themes{{
    //                   sky            horizon        water          track          trim           hazard         stripe         frame          playful        tile
    {ThemeRsc::Default,  Hex(0x3FA9F5), Hex(0xCFF1FF), Hex(0x1FB6E8), Hex(0xFFF7EA), Hex(0x4D7CFE), Hex(0xFF4757), Hex(0xFFFFFF), Hex(0xFFC93C), Hex(0x3DD16F), Hex(0xFFEFCC)},
    {ThemeRsc::Animal,   Hex(0x6CCBFF), Hex(0xF4FFD6), Hex(0x2CC7B0), Hex(0xE9C98B), Hex(0x5FB83C), Hex(0xF2542D), Hex(0xFFF1C9), Hex(0xA8733F), Hex(0xFFD93C), Hex(0xDEBA7E)},
    {ThemeRsc::FruitVeg, Hex(0xFFB86B), Hex(0xFFF3D1), Hex(0x9BE564), Hex(0xFFFBEF), Hex(0x3DBE6C), Hex(0xE8384F), Hex(0xFFF6E0), Hex(0xFFD23F), Hex(0x9B6BFF), Hex(0xFFF4D1)},
    {ThemeRsc::Oriental, Hex(0xFF9DB5), Hex(0xFFEFD6), Hex(0x37B6A6), Hex(0xF6E3C0), Hex(0x2F4B7C), Hex(0xE0262E), Hex(0xFFE08A), Hex(0x8CB85A), Hex(0xFFB7CE), Hex(0xEDD3A4)},
    {ThemeRsc::Villain,  Hex(0x2B1B5A), Hex(0x8A4FCF), Hex(0x6BE04B), Hex(0x59527A), Hex(0xB9A7FF), Hex(0xFF7A1A), Hex(0x2B1B3A), Hex(0x7B5BC7), Hex(0x45D4F0), Hex(0x665E91)},
    {ThemeRsc::Winter,   Hex(0x7DB7F0), Hex(0xF2FAFF), Hex(0x5FB4DE), Hex(0xFFFFFF), Hex(0x8FD3F4), Hex(0xE63950), Hex(0xFFFFFF), Hex(0x3E9C7B), Hex(0xFFD45C), Hex(0xE4F3FD)},
}};
// clang-format on

} // namespace

// An id without a row gets the first one, so the default theme must stay at the front. The result
// refers into the table: it stays valid for the whole run, and one id always gives the same
// address, which Surroundings relies on to notice a change of theme.
const Theme& Theme::Of(ThemeRsc id) {
    const auto found = std::ranges::find(Themes, id, &Theme::Id);
    return found == Themes.end() ? Themes.front() : *found;
}
