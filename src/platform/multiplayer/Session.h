#pragma once

#include "platform/multiplayer/wire/Messages.h"

#include <optional>
#include <string_view>

using NetPlayer = Wire::Player;
using NetValues = Wire::Values;
using RoomOptions = Wire::RoomOptions;
using RoomProperties = Wire::Properties;

/// The room that this client is in.
struct NetRoom {
    std::string Name;
    RoomProperties Custom;
    /// In order of arrival and never empty. The first is the master client, so that role passes on by itself.
    std::vector<NetPlayer> Players;

    int PlayerCount() const { return int(Players.size()); }
    const NetPlayer* FindPlayer(int actorId) const;
    /// A whole-number property; `fallback` when it is absent or of another type.
    int IntProperty(std::string_view name, int fallback = 0) const;
};

/// What one client knows of its standing with the relay. It believes only what fits that knowledge.
class Session {
public:
    static constexpr int NoActor = -1;

    bool IsWelcomed() const { return Welcomed; }
    bool IsJoining() const { return Awaited != 0; }
    const NetRoom* Room() const { return Place ? &*Place : nullptr; }
    /// In the present room or else the last one.
    int ActorId() const { return Self; }

    /// Returns the ticket of a new request for a room; answers to earlier ones no longer count.
    int BeginJoin();
    /// Forgets the room and any request for one.
    void Leave();
    /// The same, and the welcome too.
    void End();

    /// Takes in a message; false if it is to be ignored.
    bool Accept(const Wire::ToClient& message);

private:
    bool Take(const Wire::Welcome&);
    bool Take(const Wire::Joined& joined);
    bool Take(const Wire::JoinFailed& failed);
    bool Take(const Wire::PlayerEntered& entered);
    bool Take(const Wire::PlayerLeft& left);
    bool Take(const Wire::Stamped<Wire::Rename>& rename);
    bool Take(const Wire::Stamped<Wire::Call>& call) const { return Place && Place->FindPlayer(call.Sender); }
    template <class Message>
    bool Take(const Wire::Stamped<Message>& message) const {
        return IsOther(message.Sender);
    }

    bool IsOther(int actorId) const { return Place && actorId != Self && Place->FindPlayer(actorId); }

    std::optional<NetRoom> Place;
    bool Welcomed = false;
    int Self = NoActor;
    int LastTicket = 0;
    int Awaited = 0;
};
