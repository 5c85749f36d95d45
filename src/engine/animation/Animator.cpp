/*
 * Runs a state machine over clips and blends them into one pose. Each frame `Animate` cuts its
 * time into pieces at events and transitions, and poses the figure once at the end. `Enter` adds a
 * layer for the new state, and older layers play on without sending events until a newer one
 * covers them. Listeners may change all of this, so nothing that points into layers or controller
 * is used after calling them.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

constexpr float ControllerSwapFade = 0.15f;
/// Ends the frame of a controller whose transitions chase each other in a circle.
constexpr int MaxTransitionsAFrame = 4;
/// Rounding must not leave an exit time a hair's breadth ahead.
constexpr double TimeSlack = 1e-6;

bool IsTrigger(const Condition& condition) {
    return condition.Kind == Condition::Test::Trigger;
}

} // namespace

void Animator::OnCreate() {
    AnimationPlayer::OnCreate();
    Figure = Skeleton(Owner());
}

void Animator::OnEnable() {
    Figure.Restore();
    Layers.clear();
    // A trigger set while the animator was off must not fire in its first frame.
    if (Machine)
        for (const AnimatorController::Link& link : Machine->Links())
            ResetTriggers(link);
    Restart(0);
}

void Animator::SetController(AnimatorControllerPtr controller) {
    Current = nullptr;
    Machine = std::move(controller);
    Values.assign(Machine ? Machine->Parameters().size() : 0, 0);
    if (IsActiveAndEnabled())
        Restart(ControllerSwapFade);
}

void Animator::Restart(float fade) {
    if (Machine && !Machine->States().empty())
        Enter(Machine->States().front(), fade);
    else
        Layers.clear();
}

void Animator::Play(std::int32_t stateHash, float seconds) {
    if (const auto* state = Machine && IsActiveAndEnabled() ? Machine->FindState(stateHash) : nullptr)
        Enter(*state, 0, seconds);
}

void Animator::Set(std::int32_t hash, double value) {
    for (std::size_t i = 0; i < Values.size(); ++i)
        if (Machine->Parameters()[i] == hash)
            Values[i] = value;
}

double Animator::Get(std::int32_t hash) const {
    for (std::size_t i = 0; i < Values.size(); ++i)
        if (Machine->Parameters()[i] == hash)
            return Values[i];
    return 0;
}

void Animator::ResetTriggers(const AnimatorController::Link& link) {
    for (const Condition& condition : link.Rule.If)
        if (IsTrigger(condition))
            Set(condition.Parameter, 0);
}

void Animator::Enter(const AnimatorController::State& state, float fade, float seconds) {
    Current = &state;
    // A clip that has not been shown yet is nothing to fade from.
    if (Layers.size() == 1 && Layers.front().Age == 0)
        Layers.clear();
    Layers.push_back({Playhead(Figure.Bind(state.Clip), seconds), state.Speed, Layers.empty() ? 0 : fade});
}

void Animator::Take(const AnimatorController::Link& link) {
    // Copied before `Enter` moves `Current` on. It goes out last, so a listener finds the new
    // state current and may even replace the controller.
    const std::optional<AnimationEvent> farewell = Current->OnLeave;
    ResetTriggers(link);
    Enter(*Machine->FindState(link.To), link.Rule.Fade);
    if (farewell)
        farewell->SendTo(Owner());
}

// A link from any state is shut while its target plays, unless it asks for a trigger; otherwise a
// condition that stays true would restart the state again and again.
bool Animator::IsOpen(const AnimatorController::Link& link) const {
    const auto& conditions = link.Rule.If;
    const bool leadsOut = link.From ? *link.From == Current->Hash
                                    : link.To != Current->Hash || std::ranges::any_of(conditions, IsTrigger);
    return leadsOut &&
           std::ranges::all_of(conditions, [&](const Condition& c) { return c.HoldsFor(Get(c.Parameter)); });
}

std::pair<const AnimatorController::Link*, double> Animator::NextTransition() const {
    const Playhead& head = Layers.back().Head;
    std::pair<const AnimatorController::Link*, double> next{nullptr, HUGE_VAL};
    for (const AnimatorController::Link& link : Machine->Links()) {
        // `Elapsed` counts on through loops: with a clip of 2 s, an exit time of 1.5 and 2.4 s
        // played, 0.6 s remain. The strict comparison below lets the earlier link win a tie.
        const double wait = std::max(0.0, double(link.Rule.ExitTime * head.Clip().Length()) - head.Elapsed());
        if (wait < next.second && IsOpen(link))
            next = {&link, wait};
    }
    return next;
}

double Animator::PlayCurrent(double limit) {
    Layer& current = Layers.back();
    // Keeps the reached event alive while its listener runs, which may drop the layer.
    const AnimationClipPtr clip = current.Head.Bound().Clip;
    double left = limit;
    const Playhead::Stretch stretch = current.Head.Step(left);
    const double used = (limit - left) / current.Speed;

    for (Layer& layer : Layers) {
        layer.Age += float(used);
        if (&layer != &current)
            layer.Head.Advance(used * layer.Speed);
    }
    if (ApplyRootMotion)
        MoveRoot(*clip, stretch.From, stretch.To);
    if (stretch.Reached)
        stretch.Reached->SendTo(Owner());
    return used;
}

void Animator::MoveRoot(const AnimationClip& clip, float from, float to) {
    SceneObject& root = Owner();
    Quaternion startAxes = root.LocalRotation();
    if (clip.RootTurn) {
        // Undoes the turn made up to `from` to find the axes the clip started in: about one axis,
        // an object at 90° that has turned 30° started at 60°, and a turn of 40° at `to` brings it
        // to 100°.
        startAxes *= glm::conjugate(Euler(clip.RootTurn(from)));
        root.SetLocalRotation(glm::normalize(startAxes * Euler(clip.RootTurn(to))));
    }
    if (clip.RootMove) {
        const Vector3 travelled = (clip.RootMove(to) - clip.RootMove(from)) * root.LocalScale();
        root.SetLocalPosition(root.LocalPosition() + startAxes * travelled);
    }
}

void Animator::Animate(float seconds) {
    double left = seconds;
    // An event may take the controller away or switch the animator off.
    for (int taken = 0; Current && IsActiveAndEnabled() && taken < MaxTransitionsAFrame;) {
        const auto [link, wait] = NextTransition();
        const bool eventDue = Layers.back().Head.IsEventDue();
        // An event due at the same point goes out before the transition is taken.
        if (wait <= TimeSlack && !eventDue) {
            Take(*link);
            ++taken;
        } else if (eventDue || left > TimeSlack) {
            // The limit is in clip seconds: at speed 2, with 0.1 s left and a transition 0.12 s
            // ahead, 0.12 s are played, which uses 0.06 s of the frame.
            left -= PlayCurrent(std::clamp(left * Current->Speed, 0.0, wait));
        } else {
            break;
        }
    }
    if (!Current || !IsActiveAndEnabled())
        return;

    // The newest layer at full weight hides those beneath it. There is always one, as the oldest
    // enters with a fade of 0.
    const auto opaque = std::find_if(Layers.rbegin(), Layers.rend(), [](const Layer& l) { return l.Weight() >= 1; });
    Layers.erase(Layers.begin(), std::prev(opaque.base()));
    for (const Layer& layer : Layers)
        Figure.Mix(layer.Head.Bound(), layer.Head.ClipTime(), layer.Weight());
    Figure.Apply();
}
