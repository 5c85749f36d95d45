#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

/// The base of the animators that change how their object's renderer looks, without touching others that share its
/// material.
class PropMaterial : public Component {
protected:
    void OnCreate() override { Rend = Owner().Get<Renderer>(); }
    /// The renderer's own copy, which goes when the renderer does. None on an object without a renderer.
    Material* Mat() const { return Rend ? &Rend->OwnMaterial() : nullptr; }

private:
    Ref<Renderer> Rend;
};
