#pragma once

#include "platform/multiplayer/wire/Peers.h"

#include <array>
#include <map>
#include <random>
#include <unordered_map>

/// What a random join asks for: a game version, a size and up to `Wire::MaxProperties` listed properties, each by a
/// number of the relay's own, in order and with the unused ones -1.
using Wanted = std::array<int, 2 + Wire::MaxProperties>;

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
    /// Under what it is listed for random joins, and at which place in each list, while it has a free seat.
    std::vector<std::pair<Wanted, std::size_t>> Listings;
};

/// Every room of a relay. A room lives for as long as someone is in it.
class Rooms {
public:
    Rooms() = default;
    Rooms(const Rooms&) = delete;

    /// The caller seats someone in it at once.
    Room& Create(const std::string& gameVersion, Wire::RoomOptions options);
    /// Any one room with a free seat that has that size and lists those properties, each as likely as the others. It
    /// costs the same however many rooms there are.
    Room* FindRandom(const std::string& gameVersion, const Wire::Properties& expected, int maxPlayers);
    /// Returns the actor id.
    int Seat(Room& room, Wire::PeerId peer);
    /// The room is gone afterwards if that was its last player.
    void Unseat(Room& room, Wire::PeerId peer);
    void Close(Room& room);

private:
    struct Named {
        int Number = 0;
        int Uses = 0;
    };
    struct Order {
        bool operator()(const Wire::Property& left, const Wire::Property& right) const;
        bool operator()(const std::string& left, const std::string& right) const { return left < right; }
    };

    void UpdateListing(Room& room);
    void List(Room& room);
    void Unlist(Room& room);
    /// What a join for those asks for, or nothing if no room lists them all.
    std::optional<Wanted> Find(const std::string& gameVersion, const Wire::Properties& properties,
                               int maxPlayers) const;
    template <class Key>
    int Name(std::map<Key, Named, Order>& names, const Key& key);
    template <class Key>
    void Forget(std::map<Key, Named, Order>& names, const Key& key);

    struct HashOfWanted {
        std::size_t operator()(const Wanted& wanted) const;
    };

    std::map<std::uint64_t, Room> All;
    /// Each joinable room under every set of its listed properties, so that a random join picks from one list.
    std::unordered_map<Wanted, std::vector<Room*>, HashOfWanted> Joinable;
    std::map<Wire::Property, Named, Order> Names;
    std::map<std::string, Named, Order> Versions;
    int LastName = 0;
    std::uint64_t LastNumber = 0;
    std::minstd_rand Chance;
};

/// The properties of a room with those options that a random join can see.
Wire::Properties ListedProperties(const Wire::RoomOptions& options);
