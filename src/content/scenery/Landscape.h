#pragma once

#include "content/kit/Shape.h"
#include "content/themes/Theme.h"

/// One kind of thing in the water. It is modelled with the waterline at the origin, and any face towards +z.
struct Ornament {
    enum class Footing { Stands, Floats };

    Kit::Shape Model;
    float Foam = 0; ///< Its radius at the waterline; 0 for no foam.
    Footing Stance = Footing::Stands;
};

/// All that a theme puts in the water, by how far from the track it goes.
struct Landscape {
    std::vector<Ornament> Specks; ///< Flat trifles that fill the gaps.
    /// What the run camera sees best. It is at most about 1 in radius and stays below the track, clear of obstacles.
    std::vector<Ornament> Near;
    std::vector<Ornament> Far; ///< Tall silhouettes, up to about 2.5 in radius.

    static Landscape Of(const Theme& theme);
};

inline Ornament Standing(Kit::Shape model, float foam) {
    return {std::move(model), foam, Ornament::Footing::Stands};
}

inline Ornament Floating(Kit::Shape model, float foam) {
    return {std::move(model), foam, Ornament::Footing::Floats};
}

namespace Places {

Landscape Lido();
Landscape Jungle();
Landscape SodaLake();
Landscape Garden();
Landscape Swamp();
Landscape IceSea();

} // namespace Places
