#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

class AvatarAudio;
class PrizeEventArgs;

/// The avatar's voice and body sounds, from the selected avatar's pack. It also carries the listener, which goes with
/// the ragdoll during a knockout.
class PlayerAudio : public Component, public AnimationListener {
public:
    /// `vol` is held to 0 to 1. An impact that has only just begun is not restarted.
    void Hit(float vol);
    void Jump();
    void Victory();
    void Shield(bool playerSurvived);

    /// Clips call these three by name.
    void StepLeft() { Step(SrcStepL); }
    void StepRight() { Step(SrcStepR); }
    void Wriggle();
    void OnAnimationEvent(std::string_view name, int argument) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void AddSources(SceneObject& soundObject);
    void Step(Ref<AudioSource> src);
    void StepOrdered(Ref<AudioSource> src);
    void OnGame();
    void OnKnockout();
    void OnRevive();
    void OnPrize(const PrizeEventArgs& e);

    std::shared_ptr<const AvatarAudio> Pack;
    Ref<AudioListener> AudListenRdoll, AudListenRoot;
    Ref<AudioSource> SrcHit, SrcIntro, SrcJump, SrcKO, SrcShield, SrcStepL, SrcStepR, SrcVictory;
    int StepId = 0; ///< The next footstep of a pack that plays them in order.
};
