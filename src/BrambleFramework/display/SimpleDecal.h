#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"

/// Casts a ray from its object and lays a decal on the surface that it meets. The decal goes when the object does.
class SimpleDecal : public Component {
public:
    enum class Activation { OnAwake, OnStart, Scripted };

    TemplatePtr PfbDecal;
    Vector3 OriginOffset{}; ///< From the object to the ray's start, in world space.
    Vector3 RayDirection{0, -1, 0};
    bool WorldSpace = false; ///< The direction does not turn with the object.
    float RayLength = 10;
    std::uint32_t Mask = Physics::AllLayers;
    float RotOffset = 0; ///< Degrees about the decal's up direction.
    Activation ActivationType = Activation::OnAwake;
    float Offset = 0.001f; ///< Lifts the decal off the surface.
    Ref<SceneObject> Decal;

    void Activate();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { RemoveDecal(); }

private:
    void RemoveDecal();
};
