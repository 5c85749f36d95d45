#pragma once

#include "engine/animation/AnimationClip.h"

#include <cstdint>
#include <deque>
#include <optional>

/// The number that stands for a parameter or state name (FNV-1a). Every build computes the same, so it can be sent
/// to another player.
constexpr std::int32_t AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name)
        hash = (hash ^ std::uint8_t(letter)) * 16777619u;
    return std::int32_t(hash);
}

/// A test of one parameter. Flags and triggers count as the numbers 0 and 1.
struct Condition {
    enum class Test { Equal, Unequal, Above, Below, Trigger };

    std::int32_t Parameter = 0;
    Test Kind = Test::Equal;
    double Value = 0;

    bool HoldsFor(double actual) const;
};

namespace When {

constexpr Condition Is(std::string_view integer, int value) {
    return {AnimatorHash(integer), Condition::Test::Equal, double(value)};
}
constexpr Condition IsNot(std::string_view integer, int value) {
    return {AnimatorHash(integer), Condition::Test::Unequal, double(value)};
}
constexpr Condition On(std::string_view flag) {
    return IsNot(flag, 0);
}
constexpr Condition Off(std::string_view flag) {
    return Is(flag, 0);
}
constexpr Condition Above(std::string_view number, float value) {
    return {AnimatorHash(number), Condition::Test::Above, value};
}
constexpr Condition Below(std::string_view number, float value) {
    return {AnimatorHash(number), Condition::Test::Below, value};
}
/// A trigger stays set until a transition that asks for it is taken.
constexpr Condition Triggered(std::string_view trigger) {
    return {AnimatorHash(trigger), Condition::Test::Trigger};
}

} // namespace When

class AnimatorController;
using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

/// A state machine over clips. It has the parameters that its conditions name, all 0 at first.
class AnimatorController : public Asset {
public:
    struct Transition {
        std::vector<Condition> If{}; ///< All must hold.
        float Fade = 0.15f;          ///< Seconds of cross-fade.
        float ExitTime = 0;          ///< Lengths of its clip that the state must have played first.
    };

    struct State {
        std::int32_t Hash = 0;
        AnimationClipPtr Clip;
        float Speed = 1;                         ///< Above 0.
        std::optional<AnimationEvent> OnLeave{}; ///< Sent on any transition out, also one that cuts the clip short.
    };

    /// A transition with its ends; an empty `From` is any state.
    struct Link {
        std::optional<std::int32_t> From;
        std::int32_t To = 0;
        Transition Rule;
    };

    /// The first state is where an animator starts.
    State& AddState(std::string_view name, AnimationClipPtr clip);
    /// Transitions are tried in the order they were added, those from any state first.
    void AddTransition(std::string_view from, std::string_view to, Transition rule);
    /// Only a trigger restarts the state that is playing.
    void AddTransitionFromAny(std::string_view to, Transition rule);
    /// For a parameter that the game stores here although no condition names it.
    void AddParameter(std::string_view name) { AddParameter(AnimatorHash(name)); }

    const std::deque<State>& States() const { return AllStates; }
    const State* FindState(std::int32_t hash) const;
    /// In the order they are tried.
    const std::vector<Link>& Links() const { return AllLinks; }
    const std::vector<std::int32_t>& Parameters() const { return ParameterHashes; }

private:
    void AddParameter(std::int32_t hash);
    bool HasState(std::string_view name) const;
    void AddLink(Link link);

    std::deque<State> AllStates;
    std::vector<Link> AllLinks;
    std::vector<std::int32_t> ParameterHashes;
};
