/*
 * Picks the ornaments for a theme by its id; a theme with no case of its own gets the Lido.
 */
#include "content/scenery/Landscape.h"

Landscape Landscape::Of(const Theme& theme) {
    switch (theme.Id) {
    case ThemeRsc::Animal:
        return Places::Jungle();
    case ThemeRsc::FruitVeg:
        return Places::SodaLake();
    case ThemeRsc::Oriental:
        return Places::Garden();
    case ThemeRsc::Villain:
        return Places::Swamp();
    case ThemeRsc::Winter:
        return Places::IceSea();
    default:
        return Places::Lido();
    }
}
