#pragma once

// The headers of this folder include Bullet's, and so are for the physics sources alone.

#include "engine/physics/Pose.h"

#include <LinearMath/btTransform.h>

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quaternion q = pose.Rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.Position));
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), {q.w(), q.x(), q.y(), q.z()}};
}
