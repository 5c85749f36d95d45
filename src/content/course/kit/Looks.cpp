/*
 * Turns queued, theme-dependent shapes into scene templates in two stages. The adders only store
 * functions; `Make` calls them with a theme, which builds the meshes, and the builders they return
 * run for each copy of the template and attach renderers that share those meshes. `Register`
 * describes the looks afresh inside the function it hands over for each theme.
 */
#include "content/course/kit/Looks.h"

#include "content/course/kit/TrackModels.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace {

Template::Builder Show(const Kit::Shape& shape, Looks::Shadow shadow, MaterialPtr material = {}) {
    return [mesh = Mesh::Make(shape.Data()), material = std::move(material), shadow](SceneObject& root) {
        root.Add<MeshRenderer>(mesh, material).CastShadows = shadow == Looks::Shadow::Cast;
    };
}

} // namespace

Looks& Looks::Add(Model model, Shadow shadow) {
    return AddCustom([model = std::move(model), shadow](const Theme& theme) { return Show(model(theme), shadow); });
}

Looks& Looks::AddMoving(Model model, Template::Builder animate, Shadow shadow) {
    return AddCustom([=](const Theme& theme) {
        // `Show` is called outside the builder, so the mesh is made once a theme and not once a
        // copy.
        return [animate, show = Show(model(theme), shadow)](SceneObject& root) {
            SceneObject& part = root.AddChild("Moving");
            show(part);
            animate(part);
        };
    });
}

Looks& Looks::AddAround(Model model, int count, Vector3 axis) {
    return AddCustom([=](const Theme& theme) {
        return [count, axis, show = Show(model(theme), Shadow::Cast)](SceneObject& root) {
            // A count of 4 turns the copies by 0, 90, 180 and 270 degrees. A count of 0 adds
            // nothing and never divides.
            for (int copy = 0; copy < count; ++copy)
                show(root.AddChild("Arm", {}, glm::angleAxis(2 * Pi * float(copy) / float(count), axis)));
        };
    });
}

Looks& Looks::AddFoam(Vector3 centre, float radius) {
    Foam += FoamModel(radius).At(centre);
    return *this;
}

Looks& Looks::AddCustom(std::function<Template::Builder(const Theme&)> make) {
    Pieces.push_back(std::move(make));
    return *this;
}

void Looks::Register(const std::string& path, const std::function<Looks()>& describe) {
    for (const ThemeRsc theme : EnumValues<ThemeRsc>()) {
        const std::string variant = fmt::format("{}{}", path, ToString(theme));
        // The path "A/B" in the theme Winter registers "A/BWinter" and names its template
        // "BWinter". Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
        Resources::Register(variant,
                            [=] { return describe().Make(variant.substr(variant.rfind('/') + 1), Theme::Of(theme)); });
    }
}

TemplatePtr Looks::Make(std::string name, const Theme& theme) const {
    std::vector<Template::Builder> builders;
    for (const auto& piece : Pieces)
        builders.push_back(piece(theme));
    if (!Foam.Data().Indices.empty())
        builders.push_back(Show(Foam, Shadow::None, Material::Make(Shading::Foam)));
    return Template::Make(std::move(name), [builders = std::move(builders)](SceneObject& root) {
        for (const Template::Builder& build : builders)
            build(root);
    });
}
