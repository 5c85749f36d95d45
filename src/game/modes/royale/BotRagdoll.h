#pragma once

#include "game/gameplay/player/PlayerRagdollBase.h"

class PlayerBot;

namespace ObstaclesBot {

/// A rival's ragdoll, which asks for the rival's removal once it has tumbled for a while.
class PlayerRagdoll : public PlayerRagdollBase {
public:
    void Enable(bool enable) override;

protected:
    void OnCreate() override;

private:
    Routine Despawn();

    Ref<PlayerBot> PlrBot;
};

} // namespace ObstaclesBot
