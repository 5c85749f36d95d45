/*
 * Makes shared materials and looks up their colours by name; the pointer returned leads into the
 * material itself, so writing through it recolours the material.
 */
#include "engine/render/Material.h"

MaterialPtr Material::Make(Shading shade, Color tint, Blend mix) {
    auto material = std::make_shared<Material>();
    material->Shade = shade;
    material->Tint = tint;
    material->Mix = mix;
    return material;
}

Color* Material::ColorNamed(std::string_view name) {
    return name == "Tint" ? &Tint : name == "Emission" ? &Emission : nullptr;
}
