#pragma once

#include "game/gameplay/triggers/ReviveTrigger.h"

/// A jump pad: makes the player or a rival jump on stepping in. Rivals never use it up.
class JumpTrigger : public ReviveTrigger {
public:
    float JumpMult = 1; ///< Multiplies the avatar's jump force.

protected:
    void OnTrigger(Collider& other) override;
};
