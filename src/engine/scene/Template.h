#pragma once

#include "engine/resources/Asset.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>

class Template;
using TemplatePtr = std::shared_ptr<Template>;

/// A recipe for a tree of objects. The whole tree is built and its fields are set before the first create step runs;
/// the create steps then run in component order, parent first.
class Template : public Asset {
public:
    /// Fills an empty root. It runs for every copy, so it captures what is costly to make, such as meshes.
    using Builder = std::function<void(SceneObject& root)>;

    Template(std::string name, Builder builder) : RootName(std::move(name)), Build(std::move(builder)) {}
    static TemplatePtr Make(std::string name, Builder builder);

    const std::string& Name() const { return RootName; }

    /// Makes a copy that keeps the template's own placement, relative to `parent`.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// Makes a copy at a place in the world.
    SceneObject& Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent = nullptr) const;

    /// Makes a copy below `parent` and returns the component `T` that its root carries.
    template <class T>
    T& InstantiateAs(SceneObject* parent = nullptr) const {
        return *Instantiate(parent).Get<T>();
    }

private:
    friend class Scene;

    SceneObject& Construct(SceneObject* parent) const;
    static SceneObject& Finish(SceneObject& root);

    std::string RootName;
    Builder Build;
};
