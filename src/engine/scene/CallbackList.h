#pragma once

#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

/// What a template binds to a click, a back action or the end of an animation. Every listener has a target, and is
/// passed over once that target is gone. A copy of the list may outlive its owner.
template <class... Args>
class CallbackList {
public:
    /// Calls `operation` for as long as `target` exists. A member operation is called on the target, and any operation
    /// may leave out the list's arguments.
    template <class T, class Operation>
    void Add(T& target, Operation operation) {
        Listeners.push_back({target, [&target, operation]([[maybe_unused]] Args... args) {
                                 if constexpr (std::is_invocable_v<Operation, T&, Args...>)
                                     std::invoke(operation, target, args...);
                                 else if constexpr (std::is_invocable_v<Operation, T&>)
                                     std::invoke(operation, target);
                                 else if constexpr (std::is_invocable_v<Operation, Args...>)
                                     operation(args...);
                                 else
                                     operation();
                             }});
    }

    void Invoke(Args... args) const {
        // A listener may add to the list.
        for (const Listener& listener : std::vector(Listeners))
            if (listener.On && listener.Target)
                listener.Call(args...);
    }

    int Count() const { return int(Listeners.size()); }
    bool HasLiveTarget(int index) const { return bool(Listeners[index].Target); }
    void SwitchOff(int index) { Listeners[index].On = false; }
    void Clear() { Listeners.clear(); }

private:
    struct Listener {
        Ref<Object> Target;
        std::function<void(Args...)> Call;
        bool On = true;
    };

    std::vector<Listener> Listeners;
};
