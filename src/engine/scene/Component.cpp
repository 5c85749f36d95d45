/*
 * Moves a component through its life. Settle compares what the component should be with what it is
 * and runs the steps in between; SetEnabled and Dismantle both work through it. Subscriptions and
 * routines are dropped on the way down.
 */
#include "engine/scene/Component.h"

#include "engine/core/Console.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <utility>

void Component::SetEnabled(bool enabled) {
    Enabled = enabled;
    // Before the create step only the flag is noted; Settle will read it then.
    if (Life != Stage::Built)
        Settle();
}

void Component::Remove() {
    Scene::Doom(*this);
}

void Component::StartRoutine(std::string_view name, Routine routine) {
    if (Life == Stage::Destroyed)
        return;
    if (!Host->IsActiveInScene()) {
        Console::Error("A routine cannot start on the inactive object " + Host->Path());
        return;
    }
    HasRoutines = true;
    Scheduler::Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    Scheduler::Stop(*this, name);
}

void Component::StopAllRoutines() {
    // The flag spares a search through all routines for components that never started one.
    if (std::exchange(HasRoutines, false))
        Scheduler::StopAll(*this);
}

void Component::Listen(HandlerList& list, const ErasedDelegate& handler) {
    list.Add(handler);
    Subscriptions.push_back({&list, handler});
}

void Component::Settle() {
    if (Life == Stage::Built && Host->IsActiveInScene()) {
        // While this stage lasts `wanted` is false, so a SetEnabled from within OnCreate cannot
        // run OnEnable early.
        Life = Stage::Creating;
        Scene::Enlist(*this);
        OnCreate();
        Life = Stage::Created;
    }
    if (!Host->IsActiveInScene())
        StopAllRoutines();

    const bool wanted = Enabled && Host->IsActiveInScene() && (Life == Stage::Created || Life == Stage::Started);
    // Live changes before the step runs, so a nested call from that step does not repeat it.
    if (std::exchange(Live, wanted) == wanted)
        return;
    if (wanted) {
        if (Life == Stage::Created)
            Scene::QueueStart(*this);
        OnEnable();
    } else {
        for (const auto& [list, handler] : std::exchange(Subscriptions, {}))
            list->Remove(handler);
        OnDisable();
    }
}

void Component::Dismantle() {
    // With the stage at Destroyed, Settle finds a live component unwanted and runs its disable
    // step before OnDestroy. A second call returns early.
    const Stage reached = std::exchange(Life, Stage::Destroyed);
    if (reached == Stage::Built || reached == Stage::Destroyed)
        return;
    Settle();
    StopAllRoutines();
    OnDestroy();
    // A component that was never enabled may have subscribed in its create step.
    for (const auto& [list, handler] : std::exchange(Subscriptions, {}))
        list->Remove(handler);
}
