/*
 * Builds and looks up the states and links that an animator walks through. A link may only name
 * states added before it, since `Animator` follows links without a check; any other is reported
 * and left out.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Console.h"

#include <fmt/format.h>

#include <algorithm>

bool Condition::HoldsFor(double actual) const {
    switch (Kind) {
    case Test::Equal:
        return actual == Value;
    case Test::Above:
        return actual > Value;
    case Test::Below:
        return actual < Value;
    case Test::Unequal:
    case Test::Trigger:
        break;
    }
    // `Triggered` leaves `Value` at 0, so a trigger holds once it is set to 1.
    return actual != Value;
}

AnimatorController::State& AnimatorController::AddState(std::string_view name, AnimationClipPtr clip) {
    // A deque keeps its elements in place when it grows, so returned references and an animator's
    // `Current` survive further calls.
    return AllStates.emplace_back(State{AnimatorHash(name), std::move(clip)});
}

void AnimatorController::AddTransition(std::string_view from, std::string_view to, Transition rule) {
    if (HasState(from) && HasState(to))
        AddLink({AnimatorHash(from), AnimatorHash(to), std::move(rule)});
}

void AnimatorController::AddTransitionFromAny(std::string_view to, Transition rule) {
    if (HasState(to))
        AddLink({std::nullopt, AnimatorHash(to), std::move(rule)});
}

const AnimatorController::State* AnimatorController::FindState(std::int32_t hash) const {
    const auto state = std::ranges::find(AllStates, hash, &State::Hash);
    return state == AllStates.end() ? nullptr : &*state;
}

void AnimatorController::AddParameter(std::int32_t hash) {
    if (std::ranges::find(ParameterHashes, hash) == ParameterHashes.end())
        ParameterHashes.push_back(hash);
}

bool AnimatorController::HasState(std::string_view name) const {
    if (FindState(AnimatorHash(name)))
        return true;
    Console::Error(fmt::format("A transition names the unknown animator state '{}'", name));
    return false;
}

void AnimatorController::AddLink(Link link) {
    for (const Condition& condition : link.Rule.If)
        AddParameter(condition.Parameter);
    // Links from any state go before the first that has a `From`: adding any-D to any-A, any-B, C
    // gives A, B, D, C.
    const auto place =
        link.From ? AllLinks.end() : std::ranges::find_if(AllLinks, [](const Link& l) { return l.From.has_value(); });
    AllLinks.insert(place, std::move(link));
}
