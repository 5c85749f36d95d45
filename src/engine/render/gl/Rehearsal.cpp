#include "engine/render/gl/Rehearsal.h"

#include "engine/render/Mesh.h"
#include "engine/render/gl/Triangles.h"

namespace {

constexpr std::array<std::pair<Shading, Blend>, 6> MeshKinds{{{Shading::Lit, Blend::Alpha},
                                                              {Shading::Unlit, Blend::Opaque},
                                                              {Shading::Unlit, Blend::Alpha},
                                                              {Shading::Water, Blend::Opaque},
                                                              {Shading::Foam, Blend::Alpha},
                                                              {Shading::Bubble, Blend::Alpha}}};

std::array<DrawStyle, 4> ListKinds() {
    return {{{},
             {.Picture = Texture::Make(Image(3, 3))},
             {.Picture = Texture::Make(Image(64, 64), {.Mipmaps = true})},
             {.Shapes = {.Field = std::make_shared<DistanceField>(64, 64, 1.f)}}}};
}

} // namespace

void RehearseNextSurface(const View& view, std::string_view shadowMacro) {
    static std::map<std::string_view, std::size_t> turns;
    const std::size_t turn = turns[shadowMacro]++;
    if (turn < MeshKinds.size()) {
        const MaterialPtr material = Material::Make(MeshKinds[turn].first, {}, MeshKinds[turn].second);
        const Mesh point({.Vertices = {Vertex{}}, .Indices = {0, 0, 0}});
        DrawInWorld({.Surface = material.get(), .Model = &point}, view, shadowMacro);
    } else if (const std::size_t kind = turn - MeshKinds.size(); kind < std::tuple_size_v<decltype(ListKinds())>) {
        const Material material;
        DrawList point;
        point.SetStyle(ListKinds()[kind]);
        point.AddRect({}, {});
        DrawInWorld({.Surface = &material, .List = &point}, view, shadowMacro);
    }
}
