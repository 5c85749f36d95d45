#pragma once

#include "engine/scene/Template.h"

/// Copies of one template that are used again and again. A copy is free while it is inactive.
class Pool {
public:
    /// Makes `initSize` copies at once. Without a `parent` they lie at the scene's root.
    Pool(TemplatePtr source, int initSize, SceneObject* parent);

    /// Makes an inactive copy that the pool does not keep.
    SceneObject& Spawn() const;
    /// Makes an inactive copy and keeps it.
    SceneObject& Add();
    /// The first free copy, or else a new one. The caller places and activates it.
    SceneObject& Get();
    /// In the order of their making. Destroyed ones stay as empty entries until `Get` meets them.
    const std::vector<Ref<SceneObject>>& GetAll() const { return Objects; }
    void DestroyAll();

private:
    TemplatePtr Template;
    std::vector<Ref<SceneObject>> Objects;
    Ref<SceneObject> Parent;
};
