#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "platform/multiplayer/Session.h"

#include <functional>
#include <map>

/// Where a remote call runs.
enum class CallTarget {
    Others,
    All,          ///< Here at once, and on the others.
    AllViaServer, ///< Everywhere, in the order in which the relay got the calls.
};

/// Whom a call or a new object is taken from. The master client counts as the owner of a scene view.
enum class From { Anyone, Master, Owner };

/// Whether `values` are exactly of the types given.
template <class... Types>
bool HasTypes(const NetValues& values) {
    [[maybe_unused]] std::size_t index = 0;
    return values.size() == sizeof...(Types) && (std::holds_alternative<std::decay_t<Types>>(values[index++]) && ...);
}

/// Gives an object one identity for all players of a room, so that they can call its operations and follow its state.
/// Arguments are bool, int, float, std::string or Vector3. Texts arrive cleaned and cut, and numbers finite.
class NetworkView : public Component {
public:
    /// For an object that every player's scene holds: a number from 1, the same for all. Shared objects leave it 0.
    int SceneId = 0;

    bool IsMine() const;
    /// What was given to `NetworkObjects::Instantiate`, in the types that the template was allowed with. It is there
    /// before the object's first create step.
    template <class T>
    const T& Data(int index) const {
        return std::get<T>(SpawnData.at(index));
    }

    /// Runs `handler` for calls of that name. One from the wrong sender, or with other argument types, is dropped.
    template <class T, class... Args>
    void Bind(std::string name, From from, T& target, void (T::*handler)(Args...)) {
        Bindings[std::move(name)] = {
            from, Unpacking<Args...>(target,
                                     [handler](T& self, const NetPlayer&, Args... args) { (self.*handler)(args...); })};
    }

    /// The same for a handler that wants to know the true sender.
    template <class T, class... Args>
    void Bind(std::string name, From from, T& target, void (T::*handler)(const NetPlayer& sender, Args...)) {
        Bindings[std::move(name)] = {from, Unpacking<Args...>(target, handler)};
    }

    /// Ten times a second the owner's `write` gives values, and the others' `read` takes them as its arguments.
    template <class T, class... Args>
    void BindStream(T& target, NetValues (T::*write)() const, void (T::*read)(Args...)) {
        WriteStream = [self = Ref<T>(target), write] { return self ? (*self.*write)() : NetValues(); };
        ReadStream =
            Unpacking<Args...>(target, [read](T& self, const NetPlayer&, Args... args) { (self.*read)(args...); });
    }

    /// Does nothing outside a room.
    template <class... Args>
    void Call(std::string name, CallTarget target, const Args&... args) {
        Send(std::move(name), target, {Wire::Value(args)...});
    }

protected:
    void OnCreate() override;

private:
    friend class NetworkObjects;

    using Receiver = std::function<void(const NetPlayer& sender, const NetValues&)>;

    struct Binding {
        From Allowed;
        Receiver Run;
    };

    template <class... Args, class T, class Handler>
    static Receiver Unpacking(T& target, Handler handler) {
        return [self = Ref<T>(target), handler](const NetPlayer& sender, const NetValues& values) {
            if (self && HasTypes<Args...>(values))
                [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                    std::invoke(handler, *self, sender, std::get<std::decay_t<Args>>(values[Index])...);
                }
            (std::index_sequence_for<Args...>());
        };
    }

    void Send(std::string name, CallTarget target, NetValues arguments);
    void Receive(const NetPlayer& sender, const Wire::Call& call);

    Wire::ViewId Id;
    bool Mine = false;
    NetValues SpawnData;
    std::map<std::string, Binding> Bindings;
    std::function<NetValues()> WriteStream;
    Receiver ReadStream;
};
