#pragma once

#include "game/gameplay/player/PlayerMovementBase.h"

namespace ObstaclesBot {

/// A rival's locomotion: the shared one, with nobody to let go.
class PlayerMovement : public PlayerMovementBase {
protected:
    void OnCreate() override;
};

} // namespace ObstaclesBot
