#pragma once

#include "game/gameplay/player/PlayerMovement.h"
#include "game/gameplay/player/PlayerRagdoll.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

/// A two-boned avatar on an endless flat track, with empty effects and clips of known length in place of the content.
class PlayerTest : public GameTest {
protected:
    static constexpr Vector3 ClimbReach{0, 1, 0.5f}; ///< In the avatar's axes.

    void SetUp() override;

    /// Makes the player and fires `Play`.
    void Play();
    /// Also fires `Game`, and lets the avatar settle.
    void StartRun();
    void PutAt(float x);
    float X() const { return Avatar->Position().x; }
    PlayerMovement& Movement() const { return *Avatar->Get<PlayerMovement>(); }
    PlayerRagdoll& Ragdoll() const { return *Avatar->Get<PlayerRagdoll>(); }
    /// How many copies of an effect are in the scene.
    static int CountEffects(std::string_view name);

    Ref<SceneObject> Avatar;
};
