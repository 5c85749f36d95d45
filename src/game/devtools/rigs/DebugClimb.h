#pragma once

#include "engine/animation/Animator.h"

/// Sets off the intro on one avatar and the climb on another.
class DebugClimb : public Component {
public:
    static constexpr std::int32_t HashClimb = AnimatorHash("Climb");
    static constexpr std::int32_t HashIntro = AnimatorHash("Intro");

    Ref<Animator> AnimIntro;
    Ref<Animator> AnimClimb;

    void Intro() { AnimIntro->SetBool(HashIntro, true); }
    void Climb() { AnimClimb->SetBool(HashClimb, true); }
};
