#pragma once

#include "game/gameplay/player/PlayerRagdollBase.h"

/// The local player's ragdoll: it goes limp on `Knockout`, thumps as it lands, and sees stars.
class PlayerRagdoll : public PlayerRagdollBase {
public:
    void Enable(bool enable) override;

protected:
    void OnEnable() override;
    void Configure() override;

private:
    void SetDizzy(bool enable);
};
