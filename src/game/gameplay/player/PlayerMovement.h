/*
 * Declares the local player's overrides and its two running speeds. Choosing a speed moves nothing
 * by itself: the base's physics step reads `RunSpeed` while the animator says that the avatar
 * runs.
 */
#pragma once

#include "game/gameplay/player/PlayerMovementBase.h"

class PlayerAudio;

/// The local player's movement: each action is also heard, announced on the bus and relayed to a Versus opponent.
class PlayerMovement : public PlayerMovementBase {
public:
    static constexpr float RunSpeedNorm = 3;
    static constexpr float RunSpeedSlow = 1.5f;

    void Bounce(Vector3 forceMult) override;
    void Cheer() override;
    void CheerFireworks() override;
    void Climb() override;
    void DiveRoll() override;
    void Jump(float forceMult) override;
    void ShieldConsumed(bool playerSurvived) override;
    void SetIdleType(IdleType type) override;
    void SetRunType(RunType type) override;

    float GetRunSpeed() const { return RunSpeed; }
    // Halves the normal pace, from 3 to 1.5 units a second, from the next physics step on.
    void SetRunSpeedSlow() { RunSpeed = RunSpeedSlow; }
    void SetRunSpeedNormal() { RunSpeed = RunSpeedNorm; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void AnnounceJump();
    void PlayJumpSound();
    void OnRevive();
    Routine ResetGait();
    Routine Fireworks();

    // May be empty; the actions check it before use, so an avatar without sound still moves.
    Ref<PlayerAudio> PlrAudio;
};
