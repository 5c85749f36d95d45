#pragma once

#include "engine/render/Texture.h"

#include <string_view>

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class Shading {
    Lit,    ///< Toy plastic, under the lights and the atmosphere.
    Unlit,  ///< The paint as it is, in fog.
    Water,  ///< A level sheet with moving ripples that are laid out in the world, so two triangles are enough.
    Foam,   ///< Rings that spread over water, from v = 0 where something stands in it to v = 1. Always see-through.
    Bubble, ///< A glassy shell: clear in the middle, bright at its outline. Always see-through.
};

enum class Blend { Opaque, Alpha, Additive };

/// How a surface is drawn. A renderer without one is drawn as with the defaults.
struct Material : Asset {
    Shading Shade = Shading::Lit;
    Blend Mix = Blend::Opaque;
    Color Tint;                     ///< Multiplies the paint of the vertices and the texture.
    Color Emission = Colors::Black; ///< Is added after the lighting.
    TexturePtr MainTexture;
    Vector2 Tiling{1}; ///< Multiplies the uv, of the texture or else of the painted pattern.
    Vector2 Offset{0}; ///< Is added to the uv after the tiling.
    bool TwoSided = false;
    bool Fogged = true;

    static MaterialPtr Make(Shading shade = Shading::Lit, Color tint = {}, Blend mix = Blend::Opaque);

    /// The colour called "Tint" or "Emission"; none for another name.
    Color* ColorNamed(std::string_view name);
    bool IsSeeThrough() const { return Mix != Blend::Opaque || Shade == Shading::Foam || Shade == Shading::Bubble; }
};
