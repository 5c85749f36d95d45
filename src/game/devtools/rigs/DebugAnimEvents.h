#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/scene/Component.h"

/// The calls that an avatar's animations make, with nothing behind them: a place for a breakpoint.
class DebugAnimEvents : public Component, public AnimationListener {
public:
    void DragStop() {}
    void SetRootMotion() {}
    void StepLeft() {}
    void StepRight() {}
    void Wriggle() {}

    void OnAnimationEvent(std::string_view name, int) override {
        if (name == "DragStop")
            DragStop();
        else if (name == "SetRootMotion")
            SetRootMotion();
        else if (name == "StepLeft")
            StepLeft();
        else if (name == "StepRight")
            StepRight();
        else if (name == "Wriggle")
            Wriggle();
    }
};
