#pragma once

#include "game/gameplay/player/PlayerMovement.h"

/// Decides from the player's input whether the avatar runs, and how fast.
class PlayerControl : public Component {
public:
    static constexpr float MaxPressureMult = 0.16f;
    static inline float RunPressure = 0; ///< A lighter touch than this runs slowly.

    bool ControlsEnabled = false;

    static void Init();
    /// Whether one finger, outside the interface, asks to run. Never in Scream mode.
    static bool IsRunTouch();
    /// Whether the voice asks to run. Only in Scream mode, once the tutorial has explained it.
    static bool IsRunScream();
    /// Whether a developer run key asks to run. It stands in for a finger in the middle of the screen, so not while a
    /// control there, such as a message's dimmed backdrop, would take that finger.
    static bool IsRunKey();

    void Activate();
    void Deactivate();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    static bool IsSlow();

    Ref<PlayerMovement> PlrMove;
    Ref<Animator> Anim;
};
