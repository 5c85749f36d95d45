#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/gameplay/Layers.h"

/// The base of whatever on the course reacts to being reached. It counts its firings up to a limit.
class Trigger : public Component {
public:
    bool TriggerExit = false; ///< Fires on leaving the volume instead of on entering it.
    int TriggerLimit = 1;     ///< Firings until it is used up; 0 or less for no end.
    int TriggerCount = 0;

    bool IsConsumed() const { return TriggerLimit > 0 && TriggerCount >= TriggerLimit; }
    void IncrementTrigger() { ++TriggerCount; }
    virtual void ResetTrigger() { TriggerCount = 0; }

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// Called for every visitor, whatever the limit.
    virtual void OnTrigger(Collider&) {}

    /// Counts a firing and says yes, if `visitor` is the player and the trigger is not used up.
    bool AdmitPlayer(const SceneObject& visitor);
};
