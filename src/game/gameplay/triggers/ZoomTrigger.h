#pragma once

#include "game/gameplay/triggers/ReviveTrigger.h"

/// Changes the run camera's framing from here on.
class ZoomTrigger : public ReviveTrigger {
public:
    Vector3 AddOffset{}; ///< Added to the camera's position.
    Vector3 AddLookAt{}; ///< Added to the point it looks at.

protected:
    void OnTrigger(Collider& other) override;
};
