#pragma once

#include "BrambleFramework/tween/TweenCurve.h"
#include "engine/scene/CallbackList.h"
#include "engine/scene/Template.h"

class Animator;
class AudioNode;
class ParticleSystem;
class PrizeCamera;
class PrizeEventArgs;
class PropRotateCurve;

/// Trades coins for a prize: the second avatar while that is not owned, and after that mostly shields.
class PrizeMachine : public Component {
public:
    Ref<PropRotateCurve> PrizeSmasher;
    std::vector<Ref<PropRotateCurve>> Gears;
    Ref<Animator> AnmChest;            ///< Has the flag "Open".
    std::vector<Ref<SceneObject>> Bgs; ///< Shown only while the machine is open.
    Ref<SceneObject> TfmSpawn;         ///< Where the prize stands, and how it faces.
    TweenCurvePtr SpawnCurve;          ///< Of the prize's growth.
    std::vector<Ref<ParticleSystem>> Confetti;
    Ref<PrizeCamera> Cam;
    Ref<AudioNode> AudSmasher, AudReveal;
    float WaitSmash = 0.75f; ///< Seconds from the start of the swing until the chest opens.
    float WaitChest = 0.3f;  ///< From there to the prize.
    float WaitSpawn = 1;     ///< From there to the end of the turn.
    std::string PrizeName;   ///< The localisation key of the avatar that the latest turn gave; empty after shields.

    /// Plays one turn, and takes its price when the prize appears.
    void Play(CallbackList<> onComplete) { StartRoutine(Animate(std::move(onComplete))); }
    void Activate();
    void Deactivate();

protected:
    void OnCreate() override { SetBg(false); }
    void OnEnable() override;

private:
    void OnPrize(const PrizeEventArgs& e);
    void SetBg(bool on);
    Routine Animate(CallbackList<> onComplete);
    void SpawnReward();
    /// Takes the price, draws and grants a prize, and returns its model.
    static TemplatePtr AssignReward();

    Ref<SceneObject> RewardModel;
};
