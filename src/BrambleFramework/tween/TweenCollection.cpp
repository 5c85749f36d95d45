/*
 * Plays an element's tweens in three sets, in, loop and out, and holds back input during the in
 * and out sets. `OnCreate` prepares them and shows the opening values, and `OnStart` chains those
 * sets that play unasked. No tween reports its end: unlocking, removing blockers and `OutEvent`
 * each wait for the longest `TotalTime` of the set.
 */
#include "BrambleFramework/tween/TweenCollection.h"

#include "BrambleFramework/util/Loading.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace {

void DestroyEach(const std::vector<Ref<SceneObject>>& objects) {
    // An entry is null where the blocker's template did not load.
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->Destroy();
}

} // namespace

void TweenCollection::OnCreate() {
    CanvasGrp = Owner().Get<CanvasGroup>();
    if (!CanvasGrp)
        CanvasGrp = Owner().Add<CanvasGroup>();
    InLockInit();

    // Nothing snaps until all have measured the element, since position and rotation count from its resting state.
    for (Tween* tween : Ins)
        tween->Init(Owner(), false, 0);
    for (Tween* tween : Loops)
        tween->Init(Owner(), true, LoopLimit);
    for (Tween* tween : Outs)
        tween->Init(Owner(), false, 0);
    // An index must mean the same kind in both sets: an enabled in tween gives the opening value,
    // otherwise the loop of that kind does.
    for (std::size_t kind = 0; kind < Ins.size(); ++kind)
        (Ins[kind]->Enabled ? Ins : Loops)[kind]->SnapToFrom();
}

void TweenCollection::OnStart() {
    StartRoutine(PlayUnscriptedSets());
}

Routine TweenCollection::PlayUnscriptedSets() {
    if (InInit == TweenInit::OnStart) {
        RunTweenIns();
        co_await Seconds(GetMaxInTime());
    }
    if (LoopInit == TweenInit::OnStart) {
        RunTweenLoops();
        // Endless loops make this wait the largest float, so the out set then does not follow by
        // itself.
        if (OutInit == TweenInit::OnStart)
            co_await Seconds(GetMaxLoopTime());
    }
    if (OutInit == TweenInit::OnStart)
        RunTweenOuts();
}

void TweenCollection::RunTweenIns() {
    if (!InEnabled())
        return;
    Run(Ins);
    StartRoutine(UnlockAfter(GetMaxInTime()));
    if (InBlock)
        StartRoutine(InBlockRun());
}

void TweenCollection::RunTweenLoops() {
    Run(Loops);
}

void TweenCollection::StopTweenLoops() {
    for (Tween* tween : Loops)
        tween->Stop();
}

void TweenCollection::RunTweenOuts() {
    if (OutEnabled() && CanvasGrp) {
        CanvasGrp->Interactable = false;
        StartRoutine(UnlockAfter(GetMaxOutTime()));
    }
    // Stopped first, so that a loop does not go on driving a property that an out tween animates.
    StopTweenLoops();
    Run(Outs);
    StartRoutine(InvokeOutEvent());
}

void TweenCollection::Run(const Set& set) {
    for (Tween* tween : set)
        if (tween->Enabled)
            StartRoutine(tween->Run());
}

Routine TweenCollection::UnlockAfter(float seconds) {
    co_await Seconds(seconds);
    CanvasGrp->Interactable = true;
}

Routine TweenCollection::InBlockRun() {
    // A list of its own lets each run remove just the blockers it spawned, while `Blockers`
    // gathers those of all runs.
    std::vector<Ref<SceneObject>> spawned;
    for (Canvas* canvas : Canvas::All())
        spawned.push_back(SpawnBlocker(*canvas));
    co_await Seconds(GetMaxInTime());
    DestroyEach(spawned);
}

Routine TweenCollection::InvokeOutEvent() {
    // With no out tween enabled the wait is 0 s, and the event is still raised.
    co_await Seconds(GetMaxOutTime());
    OutEvent.Invoke();
}

float TweenCollection::MaxTime(const Set& set) {
    // A disabled tween counts as 0 s. The set must not be empty, as `std::ranges::max` needs an
    // element.
    return std::ranges::max(set, {}, &Tween::TotalTime)->TotalTime();
}

bool TweenCollection::AnyEnabled(const Set& set) {
    return std::ranges::any_of(set, &Tween::IsEnabled);
}

std::array<bool, 15> TweenCollection::GetEnabledFlags() const {
    std::array<bool, 15> flags{};
    auto next = flags.begin();
    // `out` is where the previous set stopped writing, so the flags lie in the order in, loop,
    // out.
    for (const Set& set : {Ins, Loops, Outs})
        next = std::ranges::transform(set, next, &Tween::IsEnabled).out;
    return flags;
}

void TweenCollection::InLockInit() {
    // Locked from creation on, before the in set plays; the `UnlockAfter` started by `RunTweenIns`
    // lifts it.
    if (InEnabled() && CanvasGrp)
        CanvasGrp->Interactable = false;
}

SceneObject* TweenCollection::SpawnBlocker(Canvas& canvas) {
    const TemplatePtr blocker = Util::LoadResourceGO(RscBlocker);
    return blocker ? Blockers.emplace_back(blocker->Instantiate(&canvas.Owner())).Get() : nullptr;
}

void TweenCollection::DestroyBlockers() {
    DestroyEach(Blockers);
}
