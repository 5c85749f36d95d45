#pragma once

#include "engine/animation/Animator.h"

/// The walk-in that opens the first run after a launch. It ends by firing `Game`.
class PlayerIntro : public Component, public AnimationListener {
public:
    static constexpr std::int32_t HashIntro = AnimatorHash("Intro");
    static inline bool Played = false;

    /// Plays the animation of the object tagged "IntroTrack". The intro's clip may call it by name.
    void IntroTrack();
    void Deactivate();
    void OnAnimationEvent(std::string_view name, int argument) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    bool IsIntro() const;
    Routine WalkIn();

    Ref<Animator> Anim;
};
