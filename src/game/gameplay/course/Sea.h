#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"

/// The water under and beyond the course: whatever falls into the trigger volume on its object splashes and floats.
/// The surface is at the object's height. It keeps up with the player, so the run never reaches its end.
class Sea : public Component {
public:
    static constexpr float Reach = 200; ///< How far the volume must extend on every side.

    TemplatePtr PfbSplash; ///< It removes itself.

protected:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void FindPlayer();
    void FollowPlayer();
    void Splash(Vector3 point);
    void Buoy(RigidBody& body) const;

    Ref<SceneObject> Player;
    std::vector<Ref<RigidBody>> Floating;
    Vector3 LastSplash{};
    double QuietUntil = 0;
};
