#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Playhead.h"

/// Poses the figure below its object by a controller. The pose the figure has at creation is its rest pose.
/// Enabling it starts afresh from the first state, with every bone back in its place; parameters other than triggers
/// are kept.
class Animator : public AnimationPlayer {
public:
    /// Whether the current state's root tracks carry the object.
    bool ApplyRootMotion = false;

    explicit Animator(AnimatorControllerPtr controller = nullptr) { SetController(std::move(controller)); }

    const AnimatorControllerPtr& Controller() const { return Machine; }
    /// Fades into the first state of `controller`, with all parameters at 0. Without one, nothing is posed.
    void SetController(AnimatorControllerPtr controller);

    /// A parameter that the controller does not have ignores writes and reads 0.
    void SetBool(std::int32_t hash, bool value) { Set(hash, value); }
    void SetInteger(std::int32_t hash, int value) { Set(hash, value); }
    void SetFloat(std::int32_t hash, float value) { Set(hash, value); }
    void SetTrigger(std::int32_t hash) { Set(hash, 1); }
    bool GetBool(std::int32_t hash) const { return Get(hash) != 0; }
    int GetInteger(std::int32_t hash) const { return int(Get(hash)); }
    float GetFloat(std::int32_t hash) const { return float(Get(hash)); }

    /// A state is current from the start of the fade into it. Only that one sends events and moves the root.
    bool IsInState(std::int32_t hash) const { return Current && Current->Hash == hash; }
    /// Jumps to a state without a fade, `seconds` into its clip.
    void Play(std::int32_t stateHash, float seconds = 0);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Animate(float seconds) override;

private:
    /// A clip that is playing or fading away under later ones.
    struct Layer {
        Playhead Head;
        float Speed = 1;
        float Fade = 0; ///< Seconds it takes to cover those before it.
        float Age = 0;

        float Weight() const { return Age >= Fade ? 1 : glm::smoothstep(0.f, Fade, Age); }
    };

    void Set(std::int32_t hash, double value);
    double Get(std::int32_t hash) const;
    void ResetTriggers(const AnimatorController::Link& link);

    void Restart(float fade);
    void Enter(const AnimatorController::State& state, float fade, float seconds = 0);
    void Take(const AnimatorController::Link& link);
    bool IsOpen(const AnimatorController::Link& link) const;
    /// The open transition that is due first, and the seconds of the current clip until it is.
    std::pair<const AnimatorController::Link*, double> NextTransition() const;
    /// Plays the current state up to its next event or for `limit` seconds of its clip; returns the game time used.
    double PlayCurrent(double limit);
    void MoveRoot(const AnimationClip& clip, float from, float to);

    AnimatorControllerPtr Machine;
    const AnimatorController::State* Current = nullptr;
    std::vector<double> Values; ///< In the order of the controller's parameters.
    std::vector<Layer> Layers;  ///< Oldest first; the last is the current state's.
    Skeleton Figure;
};
