#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

#include <string_view>
#include <vector>

class Collider;
class SceneObject;
struct Collision;

/// One behaviour of a scene object. The engine calls its steps, among all components in the order of their creation.
class Component : public Object {
public:
    SceneObject& Owner() const { return *Host; }

    bool IsEnabled() const { return Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in the scene.
    bool IsActiveAndEnabled() const { return Live; }

    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Runs `routine` up to its first wait. It ends with this component, or when the object is deactivated.
    void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
    /// The same, under a name by which it can be stopped.
    void StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

protected:
    /// Once, as soon as the component is on an active object, enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    /// A collider of this object, or of its rigid body, began to touch another.
    virtual void OnContact(const Collision&) {}
    /// Sent to both sides when a collider enters or leaves a trigger volume.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnFrame() {}
    /// After every frame step, routine and animation.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that had its create step, and always after its disable step.
    virtual void OnDestroy() {}

    virtual void OnAppPause() {}
    virtual void OnAppResume() {}
    virtual void OnAppQuit() {}

    /// The object, or one above it, got another parent or layer.
    virtual void OnHierarchyChanged() {}

    /// Subscribes one of this component's operations until the component is disabled.
    template <class T, class... Record>
    void Listen(Event<Record...>& event, void (T::*handler)(const Record&...)) {
        Listen(event.Handlers, Delegate<Record...>(static_cast<T*>(this), handler));
    }

private:
    friend class Scene;
    friend class SceneObject;

    enum class Stage : char { Built, Creating, Created, Started, Destroyed };

    struct Subscription {
        HandlerList* List;
        ErasedDelegate Handler;
    };

    void Listen(HandlerList& list, const ErasedDelegate& handler);
    /// Runs whichever of the create, enable and disable steps are due.
    void Settle();
    void Dismantle();

    SceneObject* Host = nullptr;
    Stage Life = Stage::Built;
    bool Enabled = true;
    bool Live = false;
    bool HasRoutines = false;
    std::vector<Subscription> Subscriptions;
};
