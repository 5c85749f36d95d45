/*
 * Issues draws and a copy too small to notice, so that the driver meets each combination of state
 * early. Both functions remember what they have rehearsed and return at once when asked again. The
 * draws take the same route as real ones, through `DrawInWorld`, with materials, meshes and lists
 * that live just for the call.
 */
#include "engine/render/gl/Rehearsal.h"

#include "engine/render/Mesh.h"
#include "engine/render/gl/Triangles.h"

#include <set>

namespace {

// Listed as pairs because not every shading is rehearsed with both blends: water is only opaque
// here, foam and bubbles only alpha.
constexpr std::array<std::pair<Shading, Blend>, 7> MeshKinds{{{Shading::Lit, Blend::Opaque},
                                                              {Shading::Lit, Blend::Alpha},
                                                              {Shading::Unlit, Blend::Opaque},
                                                              {Shading::Unlit, Blend::Alpha},
                                                              {Shading::Water, Blend::Opaque},
                                                              {Shading::Foam, Blend::Alpha},
                                                              {Shading::Bubble, Blend::Alpha}}};

// No picture, a picture without mipmaps, one with them, and a distance field.
std::array<DrawStyle, 4> ListKinds() {
    return {{{},
             {.Picture = Texture::Make(Image(3, 3))},
             {.Picture = Texture::Make(Image(64, 64), {.Mipmaps = true})},
             {.Shapes = {.Field = std::make_shared<DistanceField>(64, 64, 1.f)}}}};
}

} // namespace

void RehearseSurfaces(const View& view, std::string_view shadowMacro, bool inWindow) {
    // The set keeps the view and not a copy of its text, so `shadowMacro` must point to characters
    // that outlive the call, as a literal does. `inWindow` merely tells rehearsals apart.
    static std::set<std::pair<std::string_view, bool>> rehearsed;
    if (!rehearsed.emplace(shadowMacro, inWindow).second)
        return;

    // All three corners are the same vertex, so the triangle has no area and covers no pixel, yet
    // it is a full draw call.
    const Mesh plain({.Vertices = {Vertex{}}, .Indices = {0, 0, 0}});
    const Mesh chequered({.Vertices = {Vertex{.Accent = Pack(Colors::Clear)}}, .Indices = {0, 0, 0}});
    // Seven kinds with two meshes make 14 draws, and the skinned ones for opaque lit surfaces
    // bring them to 16.
    for (const auto& [shade, mix] : MeshKinds) {
        const MaterialPtr material = Material::Make(shade, {}, mix);
        for (const Mesh* point : {&plain, &chequered}) {
            DrawInWorld({.Surface = material.get(), .Model = point}, view, {shadowMacro});
            // Avatars and ragdolls, which meet new kinds of shadows as they move.
            if (shade == Shading::Lit && mix == Blend::Opaque)
                DrawInWorld({.Surface = material.get(), .Model = point, .Skin = {Matrix4(1)}}, view, {shadowMacro});
        }
    }
    for (const DrawStyle& style : ListKinds()) {
        const Material material;
        DrawList dot;
        dot.SetStyle(style);
        dot.AddRect({}, {});
        DrawInWorld({.Surface = &material, .List = &dot}, view, {shadowMacro});
    }
}

void RehearseCopy(const Region& from) {
    static std::set<bool> rehearsed;
    // Buffer 0 is the window's own, so there are two kinds of source at most.
    if (!rehearsed.insert(from.Buffer == 0).second)
        return;
    // Scaled, as a capture's copy is.
    static const Framebuffer scratch({1, 1}, Framebuffer::Planes::Color);
    // A source of 1280 by 720 is cut to 2 by 2 pixels, which still have to shrink into the single
    // one of `scratch`.
    scratch.CopyMiddle({from.Buffer, from.Origin, glm::min(from.Size, 2)});
}
