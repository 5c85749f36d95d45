#pragma once

#include "engine/core/Event.h"
#include "platform/multiplayer/Session.h"
#include "platform/multiplayer/wire/DisconnectCause.h"

/// The game's client of the match relay: the connection, rooms and players. Calls and shared objects go through
/// `NetworkView` and `NetworkObjects`. The events fire on the main thread at the start of a frame, never from inside
/// the request that causes them, and the queries already tell the new state.
class Multiplayer {
public:
    static inline Event<> OnConnected;
    /// The relay was never reached.
    static inline Event<DisconnectCause> OnFailedToConnect;
    /// The relay turned this client away, or the connection broke. `OnDisconnected` follows.
    static inline Event<DisconnectCause> OnConnectionFailed;
    static inline Event<> OnDisconnected;
    /// `OnJoinedRoom` follows.
    static inline Event<> OnCreatedRoom;
    static inline Event<> OnJoinedRoom;
    static inline Event<> OnRandomJoinFailed;
    static inline Event<NetPlayer> OnPlayerEntered;
    /// Carries the actor id. That player's objects are destroyed, and this client may have become the master.
    static inline Event<int> OnPlayerLeft;
    /// After `LeaveRoom`, but not after a lost connection.
    static inline Event<> OnLeftRoom;

    /// Seconds for which the relay keeps this client's place while no frames run. Read on connecting.
    static inline int BackgroundTimeout = 10;

    /// Seconds for which this client waits for the relay to answer before it takes the line to be gone.
    static double Patience();

    static void SetPlayerName(std::string name);

    /// Connects to the relay that the configuration gives for `region`. Does nothing while connecting or connected.
    static void Connect(std::string_view region, std::string gameVersion);
    /// Hangs up without an event.
    static void Disconnect();
    static bool IsConnected();

    static void JoinRandomRoom(RoomProperties expected, int maxPlayers);
    /// The relay names the room. After a failed search, it joins a room of the same kind if one has just appeared.
    static void CreateRoom(RoomOptions options);
    /// Lets nobody else in. Only the master client can.
    static void CloseRoom();
    /// Leaves at once, destroying every shared object, or cancels a join that is on its way.
    static void LeaveRoom();

    static bool InRoom() { return Room() != nullptr; }
    /// Valid until the room is left.
    static const NetRoom* Room();
    static bool IsMasterClient();
    /// This client's id in the present room or else the last one; -1 before the first.
    static int ActorId();
    static std::vector<NetPlayer> OtherPlayers();

private:
    friend class NetworkObjects;
    friend class NetworkView;

    static void SendToRoom(Wire::ToRelay message);
    static void Poll();
    static void Announce(const Wire::ToClient& message);
};
