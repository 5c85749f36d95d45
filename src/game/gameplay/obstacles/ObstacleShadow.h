#pragma once

#include "engine/scene/SceneObject.h"

/// An obstacle's optional shadow object, and how it keeps up.
struct ObstacleShadow {
    Ref<SceneObject> Obj;
    bool Unparent = false;      ///< It is moved to the scene's root at the start.
    bool WorldOverride = false; ///< It is put at the height `WorldY` and turned by `WorldRotOffset` at the start.
    float WorldY = 0;
    Vector3 WorldRotOffset{}; ///< Degrees.
    bool FollowX = false;     ///< The world axes along which it stays with the obstacle.
    bool FollowY = false;
    bool FollowZ = false;

    bool IsFollow() const { return Obj && (FollowX || FollowY || FollowZ); }
};
