#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <variant>
#include <vector>

/// What the game and the relay say to each other. Each message lists its fields once, with their ranges, for both the
/// writer and the reader. Any change here, or to the order of the two variants at the end, needs a new `Version`, and
/// so does a change to the handshake (`Handshake`).
namespace Wire {

/// 2: a caller echoes a cookie before the relay keeps anything for it.
inline constexpr int Version = 2;
inline constexpr int DefaultPort = 27526;

inline constexpr int MaxRoomSize = 8;
inline constexpr int MaxValues = 8;
inline constexpr int MaxProperties = 4;
inline constexpr int MaxPatienceSeconds = 60;
inline constexpr int MaxId = 1'000'000'000;
/// Far beyond any distance or force, yet safe to add up and to turn into a whole number.
inline constexpr float MaxNumber = 1e7f;

using Value = std::variant<bool, int, float, std::string, glm::vec3>;
using Values = std::vector<Value>;

/// A named value of a room.
struct Property {
    std::string Name;
    Value Content;

    bool operator==(const Property&) const = default;
    void Fields(auto& io) { io(Name)(Content); }
};
using Properties = std::vector<Property>;

/// Someone in a room. Actor ids count from 1 and are never used twice in one room.
struct Player {
    int ActorId = 0;
    std::string Name;

    void Fields(auto& io) { io(ActorId, 1, MaxId)(Name); }
};

/// Names a view within a room.
struct ViewId {
    int Owner = 0; ///< An actor id, or 0 for a view that is part of everyone's scene.
    int Serial = 0;

    bool operator==(const ViewId&) const = default;
    void Fields(auto& io) { io(Owner, 0, MaxId)(Serial, 0, MaxId); }
};

/// How a new room is set up.
struct RoomOptions {
    int MaxPlayers = 2;
    Properties Custom;
    std::vector<std::string> Listed; ///< The names of the properties that a random join can match.

    void Fields(auto& io) { io(MaxPlayers, 1, MaxRoomSize)(Custom, MaxProperties)(Listed, MaxProperties); }
};

// From a player to the others in the room. The relay wraps each in a `Stamped`.

struct Call {
    ViewId View;
    std::string Name;
    Values Arguments;
    bool Echo = false; ///< The sender gets it back too, in the relay's order.

    void Fields(auto& io) { io(View)(Name)(Arguments, MaxValues)(Echo); }
};

struct Spawn {
    int Serial = 0;
    std::string Template;
    glm::vec3 Position{};
    glm::vec3 Angles{}; ///< Euler angles, since any three of them make a valid rotation.
    Values Data;

    void Fields(auto& io) { io(Serial, 1, MaxId)(Template)(Position)(Angles)(Data, MaxValues); }
};

struct Despawn {
    int Serial = 0;

    void Fields(auto& io) { io(Serial, 1, MaxId); }
};

/// The only message that may be lost: the next one replaces it.
struct Stream {
    int Serial = 0;
    Values State;

    void Fields(auto& io) { io(Serial, 1, MaxId)(State, MaxValues); }
};

struct Rename {
    std::string Name;

    void Fields(auto& io) { io(Name); }
};

// From a player to the relay.

struct Hello {
    std::string GameVersion; ///< Only players of one version meet.
    std::string Name;
    int PatienceSeconds = 10; ///< How long the relay waits for this player when it falls silent.

    void Fields(auto& io) { io(GameVersion)(Name)(PatienceSeconds, 1, MaxPatienceSeconds); }
};

struct JoinRandom {
    int Ticket = 0; ///< Comes back in the answer, so that the answer to a cancelled request is known as such.
    Properties Expected;
    int MaxPlayers = 2;

    void Fields(auto& io) { io(Ticket, 1, MaxId)(Expected, MaxProperties)(MaxPlayers, 1, MaxRoomSize); }
};

struct CreateRoom {
    int Ticket = 0;
    RoomOptions Options;

    void Fields(auto& io) { io(Ticket, 1, MaxId)(Options); }
};

struct CloseRoom {
    void Fields(auto&) {}
};

struct LeaveRoom {
    void Fields(auto&) {}
};

// From the relay to a player.

struct Welcome {
    void Fields(auto&) {}
};

struct Joined {
    int Ticket = 0;
    bool Created = false;
    std::string RoomName;
    Properties Custom;
    std::vector<Player> Players; ///< In order of arrival: the first is the master client, the last the receiver.

    void Fields(auto& io) { io(Ticket, 1, MaxId)(Created)(RoomName)(Custom, MaxProperties)(Players, MaxRoomSize); }
};

struct JoinFailed {
    int Ticket = 0;

    void Fields(auto& io) { io(Ticket, 1, MaxId); }
};

struct PlayerEntered {
    Player Who;

    void Fields(auto& io) { io(Who); }
};

struct PlayerLeft {
    int ActorId = 0;

    void Fields(auto& io) { io(ActorId, 1, MaxId); }
};

/// A player's message with the sender that the relay knows it came from.
template <class Message>
struct Stamped {
    int Sender = 0;
    Message Body;

    void Fields(auto& io) { io(Sender, 1, MaxId)(Body); }
};

using ToRelay = std::variant<Hello, JoinRandom, CreateRoom, CloseRoom, LeaveRoom, Call, Spawn, Despawn, Stream, Rename>;
using ToClient = std::variant<Welcome, Joined, JoinFailed, PlayerEntered, PlayerLeft, Stamped<Call>, Stamped<Spawn>,
                              Stamped<Despawn>, Stamped<Stream>, Stamped<Rename>>;

} // namespace Wire
