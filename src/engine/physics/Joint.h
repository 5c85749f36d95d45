#pragma once

#include "engine/physics/RigidBody.h"

/// A ball joint that pins the body of its object, at the object's origin, to another body. It holds while its own body
/// is dynamic, and costs nothing otherwise.
class Joint : public Component {
public:
    /// How far the object may turn from its rest pose about its own axes, in degrees; y must stay within 80 either way.
    /// A joint that wakes beyond a limit takes the angle it has as that limit, rather than snapping back.
    Vector3 MinAngles{-30};
    Vector3 MaxAngles{30};

    /// Joins to `body`, with the present pose of the two objects as the rest pose.
    void Connect(RigidBody& body);
    RigidBody* ConnectedBody() const { return Connected.Get(); }
    /// The object's rotation at rest, relative to the connected body's.
    Quaternion RestRotation() const { return Rest; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RigidBody> Connected;
    Quaternion Rest = NoRotation;
};
