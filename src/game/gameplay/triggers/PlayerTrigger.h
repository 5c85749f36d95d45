#pragma once

#include "engine/core/NamedEnum.h"
#include "game/gameplay/triggers/ReviveTrigger.h"

class PlayerMovementBase;

/// What a `PlayerTrigger` makes the avatar do.
NAMED_ENUM(PlayerAction, ErrorNotSet = 0, Cheer = 90, CheerFireworks = 100, Climb = 200, DiveRoll = 300, Idle = 400,
           IdleUneasy = 500, Jump = 600, Run = 700, Sidestep = 800);

/// Makes the player's avatar perform an action, and may draw it onto a marker meanwhile.
class PlayerTrigger : public ReviveTrigger {
public:
    PlayerAction PlrAction = PlayerAction::ErrorNotSet;
    bool Align = false;
    Ref<SceneObject> AlignTarget; ///< The trigger's own object when empty.
    float AlignDuration = 0;      ///< Seconds.

    void SetTrigger(PlayerAction plrAction, bool triggerExit);

protected:
    void OnTrigger(Collider& other) override;

private:
    void Perform(PlayerMovementBase& movement) const;
};
