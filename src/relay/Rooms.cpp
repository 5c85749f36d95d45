#include "relay/Rooms.h"

#include <algorithm>

namespace {

bool Contains(const auto& items, const auto& wanted) {
    return std::ranges::find(items, wanted) != items.end();
}

bool Lists(const Wire::RoomOptions& options, const Wire::Property& property) {
    return Contains(options.Listed, property.Name) && Contains(options.Custom, property);
}

} // namespace

Wire::Properties ListedProperties(const Wire::RoomOptions& options) {
    Wire::Properties listed = options.Custom;
    std::erase_if(listed, [&](const Wire::Property& property) { return !Lists(options, property); });
    return listed;
}

Room& Rooms::Create(const std::string& gameVersion, Wire::RoomOptions options) {
    ++LastNumber;
    return All[LastNumber] = {.Number = LastNumber, .GameVersion = gameVersion, .Options = std::move(options)};
}

Room* Rooms::FindRandom(const std::string& gameVersion, const Wire::Properties& expected, int maxPlayers) {
    std::vector<Room*> matches;
    for (const auto& entry : Joinable) {
        Room* room = entry.second;
        const auto listed = [room](const Wire::Property& property) { return Lists(room->Options, property); };
        if (room->Options.MaxPlayers == maxPlayers && room->GameVersion == gameVersion &&
            std::ranges::all_of(expected, listed))
            matches.push_back(room);
    }
    return matches.empty() ? nullptr : matches[Chance() % matches.size()];
}

int Rooms::Seat(Room& room, Wire::PeerId peer) {
    room.Seats.push_back({peer, ++room.LastActorId});
    UpdateListing(room);
    return room.LastActorId;
}

void Rooms::Unseat(Room& room, Wire::PeerId peer) {
    std::erase_if(room.Seats, [peer](const Room::Seat& seat) { return seat.Peer == peer; });
    UpdateListing(room);
    if (const std::uint64_t number = room.Number; room.Seats.empty())
        All.erase(number);
}

void Rooms::Close(Room& room) {
    room.Open = false;
    UpdateListing(room);
}

void Rooms::UpdateListing(Room& room) {
    if (room.Open && !room.Seats.empty() && std::ssize(room.Seats) < room.Options.MaxPlayers)
        Joinable[room.Number] = &room;
    else
        Joinable.erase(room.Number);
}
