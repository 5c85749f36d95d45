/*
 * Holds one row of light, fog and drifting motes for each theme, in the order of the struct's
 * members. A row that leaves out its last value keeps white WaterLight, which does not dim the
 * water.
 */
#include "content/themes/Ambience.h"

#include <algorithm>
#include <array>

namespace {

using enum Fx::Picture;

// clang-format off
constexpr std::array<Ambience, 6> Ambiences{{
    //                   key            sky fill       ground fill    rim            fog  motes
    {ThemeRsc::Default,  Hex(0xFFFBF2), Hex(0xA9B8E6), Hex(0x9C98C4), Hex(0xE6F6FF), 18, {}},
    {ThemeRsc::Animal,   Hex(0xFFF9E4), Hex(0xA6C2D2), Hex(0x8FAA9E), Hex(0xF8FFDC), 18, {Glow,  Hex(0xFFF8B0),  6, -0.01f, 0.2f}},
    {ThemeRsc::FruitVeg, Hex(0xFFFAEC), Hex(0xCDBFD0), Hex(0xB4BE96), Hex(0xFFF3D1), 18, {Ring,  Hex(0xFFFFFF), 12, -0.05f, 0.22f}},
    {ThemeRsc::Oriental, Hex(0xFFF5EC), Hex(0xC6B0D8), Hex(0xA09CBE), Hex(0xFFE0E8), 15, {Puff,  Hex(0xFFC2D8), 12,  0.05f, 0.14f}},
    {ThemeRsc::Villain,  Hex(0xFAF4FF), Hex(0x8672C8), Hex(0x6FA878), Hex(0xC9A2FF), 16, {Glow,  Hex(0xE4FF8A), 10, -0.02f, 0.26f}, Hex(0x8FC0D8)},
    {ThemeRsc::Winter,   Hex(0xFBFDFF), Hex(0xAFC4F0), Hex(0xA2B4E2), Hex(0xFFFFFF), 16, {Drop,  Hex(0xFFFFFF), 26,  0.07f, 0.1f}},
}};
// clang-format on

} // namespace

// Rows are found by Id, so their order is free. There is no fallback row: a theme added to the
// colour table needs a row here too.
const Ambience& Ambience::Of(const Theme& theme) {
    return *std::ranges::find(Ambiences, theme.Id, &Ambience::Id);
}
