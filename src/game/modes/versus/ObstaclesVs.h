#pragma once

#include "engine/animation/Animator.h"

class AudioSource;

/// What answers the clips' events on the opponent's copy, in place of the player's own components.
namespace ObstaclesVs {

/// The copy's footsteps are not heard.
class PlayerAudio : public Component {
public:
    void StepLeft() {}
    void StepRight() {}
    void StepOrdered(AudioSource&) {}
};

/// Knows when a clip, such as the climb, has taken the copy off the ground.
class PlayerMovement : public Component, public AnimationListener {
public:
    bool IsRootMotion = false;

    void SetRootMotion(int enable) { IsRootMotion = enable != 0; }

    void OnAnimationEvent(std::string_view name, int argument) override {
        if (name == "SetRootMotion")
            SetRootMotion(argument);
    }
};

} // namespace ObstaclesVs
