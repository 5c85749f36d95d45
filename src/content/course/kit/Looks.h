#pragma once

#include "content/kit/Shape.h"
#include "content/themes/Theme.h"
#include "engine/scene/Template.h"

/// What a chunk, obstacle or prop looks like, in any theme. It holds no collider, so a theme cannot change the game.
class Looks {
public:
    using Model = std::function<Kit::Shape(const Theme&)>;

    enum class Shadow { Cast, None };

    Looks() = default;
    /// Each model becomes one mesh, drawn only while it is in view.
    Looks(Model model) { Add(std::move(model)); }
    Looks& Add(Model model, Shadow shadow = Shadow::Cast);
    /// A model on a child of its own, to which `animate` adds what moves it.
    Looks& AddMoving(Model model, Template::Builder animate, Shadow shadow = Shadow::Cast);
    /// Copies of a model, evenly turned about `axis`. Each has a blob shadow of its own, where one mesh would have a
    /// smudge that says nothing of where its arms are.
    Looks& AddAround(Model model, int count, Vector3 axis = Axis::Up);
    /// Rings on the water round something of that radius.
    Looks& AddFoam(Vector3 centre, float radius);
    /// Anything else: moving parts, lights, other materials. `make` runs once a theme, and what it returns once a copy.
    Looks& AddCustom(std::function<Template::Builder(const Theme&)> make);

    /// Registers a variant for every theme, under `path` followed by the theme's name.
    static void Register(const std::string& path, const std::function<Looks()>& describe);
    TemplatePtr Make(std::string name, const Theme& theme) const;

private:
    std::vector<std::function<Template::Builder(const Theme&)>> Pieces;
    Kit::Shape Foam;
};
