#pragma once

#include "engine/scene/Component.h"

/// The base of whatever poses objects. Enabled players run after the frame steps and routines and before the late
/// steps, so a camera follows this frame's pose.
class AnimationPlayer : public Component {
protected:
    void OnCreate() override;
    virtual void Animate(float seconds) = 0;

private:
    friend class Runtime;

    static void AnimateAll();
};
