#pragma once

#include "platform/multiplayer/wire/Peers.h"

#include <map>
#include <random>

/// The players of one match.
struct Room {
    struct Seat {
        Wire::PeerId Peer;
        int ActorId;
    };

    std::uint64_t Number = 0;
    std::string GameVersion;
    Wire::RoomOptions Options;
    std::vector<Seat> Seats; ///< In order of arrival; the first is the master client's.
    int LastActorId = 0;
    bool Open = true;
};

/// Every room of a relay. A room lives for as long as someone is in it.
class Rooms {
public:
    /// The caller seats someone in it at once.
    Room& Create(const std::string& gameVersion, Wire::RoomOptions options);
    /// Any one room with a free seat that has that size and lists those properties.
    Room* FindRandom(const std::string& gameVersion, const Wire::Properties& expected, int maxPlayers);
    /// Returns the actor id.
    int Seat(Room& room, Wire::PeerId peer);
    /// The room is gone afterwards if that was its last player.
    void Unseat(Room& room, Wire::PeerId peer);
    void Close(Room& room);

private:
    void UpdateListing(Room& room);

    std::map<std::uint64_t, Room> All;
    std::map<std::uint64_t, Room*> Joinable;
    std::uint64_t LastNumber = 0;
    std::minstd_rand Chance;
};

/// The properties of a room with those options that a random join can see.
Wire::Properties ListedProperties(const Wire::RoomOptions& options);
