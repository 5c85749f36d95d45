#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/scene/Component.h"

/// Takes the footsteps of an avatar that is only on show, and stays silent.
class DebugPromo : public Component, public AnimationListener {
public:
    void StepLeft() {}
    void StepRight() {}

    void OnAnimationEvent(std::string_view name, int) override {
        if (name == "StepLeft")
            StepLeft();
        else if (name == "StepRight")
            StepRight();
    }
};
