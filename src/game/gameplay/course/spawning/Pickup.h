#pragma once

#include "BrambleFramework/tween/TweenCurve.h"
#include "engine/scene/Template.h"
#include "game/foundation/resources/CourseRsc.h"
#include "game/foundation/resources/ThemedAsset.h"

class PropRotate;

/// A spinning coin, mega coin or shield, which the player collects by entering the trigger volume on its object.
class Pickup : public ThemedAsset {
public:
    PickupRsc RscMesh = PickupRsc::ErrorNotSet;
    Vector3 IdleRot{};      ///< Degrees a second while it waits.
    Vector3 CollectRot{};   ///< The same once collected.
    Vector3 CollectTrans{}; ///< How far the mesh flies off.
    TweenCurvePtr CollectCurve;
    float CollectTime = 0;   ///< Seconds from collection to removal.
    TemplatePtr CollectVfx;  ///< Left behind at collection, if set. It removes itself.
    TemplatePtr CollectText; ///< The same; a `Text3d`.

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Process();
    Routine Consume();

    Ref<Collider> Col;
    Ref<PropRotate> PropRot;
    bool Collected = false;
};
