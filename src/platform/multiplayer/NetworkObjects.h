#pragma once

#include "platform/multiplayer/NetworkView.h"

/// The objects that the players of a room share. Each is made on every client that is in the room at that moment, and
/// is destroyed when its owner or this client leaves.
class NetworkObjects {
public:
    /// Lets players share the template at the resource path `name`, with instantiation data of exactly these types.
    /// Its root carries a `NetworkView`. Nothing else is ever made at another player's word.
    template <class... Data>
    static void Allow(std::string name, From from) {
        Allow(std::move(name), from, &HasTypes<Data...>);
    }

    /// Makes the object here at once, and on the others. Logs and returns nothing if they would not accept it.
    static NetworkView* Instantiate(std::string name, Vector3 position, Quaternion rotation, NetValues data = {});
    /// Destroys one of this client's own objects everywhere.
    static void Destroy(NetworkView& view);

private:
    friend class Multiplayer;
    friend class NetworkView;

    static void Allow(std::string name, From from, bool (*accepts)(const NetValues&));
    static bool Permits(From allowed, int actorId, Wire::ViewId view);
    static void Enlist(NetworkView& view);
    static NetworkView* Find(Wire::ViewId id);
    static bool Accepts(int owner, const Wire::Spawn& spawn);
    static NetworkView* Make(int owner, const Wire::Spawn& spawn);

    static void Receive(const NetPlayer& sender, const Wire::Call& call);
    static void Receive(const NetPlayer& sender, const Wire::Spawn& spawn);
    static void Receive(const NetPlayer& sender, const Wire::Despawn& despawn);
    static void Receive(const NetPlayer& sender, const Wire::Stream& stream);
    static void SendStreams();

    static void RemoveIf(const std::function<bool(Wire::ViewId)>& matches);
    static void RemoveOwnedBy(int actorId);
    static void RemoveAll();
};
