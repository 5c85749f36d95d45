/*
 * Keeps the rooms and an index that finds a joinable one without walking over them all. Versions
 * and listed properties are given numbers while a listed room uses them, and a search becomes a
 * fixed array of such numbers, the key into `Joinable`. A room is entered there under each set of
 * its listed properties, so that one look-up answers a search for any of them. Changes to seats or
 * openness must go through `UpdateListing`, which keeps the index in step.
 */
#include "relay/Rooms.h"

#include <algorithm>

namespace {

bool Contains(const auto& items, const auto& wanted) {
    return std::ranges::find(items, wanted) != items.end();
}

bool Lists(const Wire::RoomOptions& options, const Wire::Property& property) {
    return Contains(options.Listed, property.Name) && Contains(options.Custom, property);
}

/// Compares as `==` does: a float's -0 and 0 are alike.
template <class Value>
int Compare(const Value& left, const Value& right) {
    return left < right ? -1 : right < left ? 1 : 0;
}

int Compare(const glm::vec3& left, const glm::vec3& right) {
    for (int axis = 0; axis < 3; ++axis)
        if (const int order = Compare(left[axis], right[axis]))
            return order;
    return 0;
}

} // namespace

Wire::Properties ListedProperties(const Wire::RoomOptions& options) {
    Wire::Properties listed = options.Custom;
    std::erase_if(listed, [&](const Wire::Property& property) { return !Lists(options, property); });
    return listed;
}

bool Rooms::Order::operator()(const Wire::Property& left, const Wire::Property& right) const {
    if (const int order = left.Name.compare(right.Name))
        return order < 0;
    // Values are compared only when both hold the same type, as `std::get` below would throw
    // otherwise.
    if (left.Content.index() != right.Content.index())
        return left.Content.index() < right.Content.index();
    return std::visit(
        [&](const auto& value) { return Compare(value, std::get<std::decay_t<decltype(value)>>(right.Content)) < 0; },
        left.Content);
}

std::size_t Rooms::HashOfWanted::operator()(const Wanted& wanted) const {
    std::size_t hash = 0;
    for (const int number : wanted)
        hash = hash * 1'000'003 ^ std::hash<int>()(number);
    return hash;
}

Room& Rooms::Create(const std::string& gameVersion, Wire::RoomOptions options) {
    ++LastNumber;
    // Not listed yet: a room without seats is not joinable, so the first `Seat` enters it.
    return All[LastNumber] = {.Number = LastNumber, .GameVersion = gameVersion, .Options = std::move(options)};
}

Room* Rooms::FindRandom(const std::string& gameVersion, const Wire::Properties& expected, int maxPlayers) {
    const std::optional<Wanted> wanted = Find(gameVersion, expected, maxPlayers);
    const auto found = wanted ? Joinable.find(*wanted) : Joinable.end();
    // The list is never empty here, since `Unlist` erases a key along with its last room.
    return found == Joinable.end() ? nullptr : found->second[Chance() % found->second.size()];
}

int Rooms::Seat(Room& room, Wire::PeerId peer) {
    room.Seats.push_back({peer, ++room.LastActorId});
    UpdateListing(room);
    return room.LastActorId;
}

void Rooms::Unseat(Room& room, Wire::PeerId peer) {
    std::erase_if(room.Seats, [peer](const Room::Seat& seat) { return seat.Peer == peer; });
    // Taken out of the index before the room is erased, as `Joinable` holds plain pointers to it.
    UpdateListing(room);
    if (const std::uint64_t number = room.Number; room.Seats.empty())
        All.erase(number);
}

void Rooms::Close(Room& room) {
    room.Open = false;
    UpdateListing(room);
}

void Rooms::UpdateListing(Room& room) {
    const bool joinable = room.Open && !room.Seats.empty() && std::ssize(room.Seats) < room.Options.MaxPlayers;
    // `Listings` doubles as the mark of being listed, so repeated calls neither enter a room twice
    // nor count its names twice.
    if (joinable && room.Listings.empty())
        List(room);
    else if (!joinable && !room.Listings.empty())
        Unlist(room);
}

void Rooms::List(Room& room) {
    const Wire::Properties listed = ListedProperties(room.Options);
    for (const Wire::Property& property : listed)
        Name(Names, property);
    Name(Versions, room.GameVersion);
    // What a join for all of them asks for, their numbers each once and in order; a join for some of them asks for the
    // same with only theirs.
    const Wanted all = *Find(room.GameVersion, listed, room.Options.MaxPlayers);
    // The first two places hold the version and the player limit; property numbers follow, and -1
    // fills the rest.
    const auto numbers = all.begin() + 2;
    const auto end = std::find(numbers, all.end(), -1);
    // Under every set of them, as each is what some random join may ask for.
    for (unsigned chosen = 0; chosen < 1u << (end - numbers); ++chosen) {
        Wanted wanted = all;
        std::fill(wanted.begin() + 2, wanted.end(), -1);
        // Bit `at` of `chosen` decides on the number at that position. With numbers 3 and 7, the
        // values 0 to 3 give none, 3, 7, and both; each further property doubles the entries.
        std::copy_if(numbers, end, wanted.begin() + 2, [&, at = 0](int) mutable { return chosen >> at++ & 1; });
        std::vector<Room*>& rooms = Joinable[wanted];
        // The size before the push is the index that the room is about to get.
        room.Listings.emplace_back(wanted, rooms.size());
        rooms.push_back(&room);
    }
}

void Rooms::Unlist(Room& room) {
    for (const auto& [wanted, at] : room.Listings) {
        // The last in the list takes its place there.
        const auto found = Joinable.find(wanted);
        std::vector<Room*>& rooms = found->second;
        Room& moved = *rooms.back();
        // In a list A, B, C, removing A puts C at 0, so C's own record must change from 2 to 0.
        // Otherwise its later removal would take out the wrong room.
        for (auto& listing : moved.Listings)
            if (listing.first == wanted)
                listing.second = at;
        rooms[at] = &moved;
        rooms.pop_back();
        if (rooms.empty())
            Joinable.erase(found);
    }
    room.Listings.clear();
    // The same properties that `List` counted, so each use is given back once.
    for (const Wire::Property& property : ListedProperties(room.Options))
        Forget(Names, property);
    Forget(Versions, room.GameVersion);
}

std::optional<Wanted> Rooms::Find(const std::string& gameVersion, const Wire::Properties& properties,
                                  int maxPlayers) const {
    Wanted wanted;
    wanted.fill(-1);
    const auto version = Versions.find(gameVersion);
    if (version == Versions.end())
        return std::nullopt;
    wanted[0] = version->second.Number;
    wanted[1] = maxPlayers;
    // In order and each once, as a room lists them.
    const auto numbers = wanted.begin() + 2;
    auto end = numbers;
    for (const Wire::Property& property : properties) {
        const auto name = Names.find(property);
        // No listed room has this property, so none can match.
        if (name == Names.end())
            return std::nullopt;
        const auto at = std::lower_bound(numbers, end, name->second.Number);
        if (at != end && *at == name->second.Number)
            continue;
        if (end == wanted.end())
            return std::nullopt;
        // Shifts the larger numbers up by one: 7 arriving at 3, 9 gives 3, 7, 9. Thus the order in
        // which a search names its properties does not matter.
        std::copy_backward(at, end, end + 1);
        *at = name->second.Number;
        ++end;
    }
    return wanted;
}

template <class Key>
int Rooms::Name(std::map<Key, Named, Order>& names, const Key& key) {
    // `LastName` goes up even when the key is known, so numbers may skip but none is given out
    // twice.
    Named& named = names.try_emplace(key, Named{++LastName, 0}).first->second;
    ++named.Uses;
    return named.Number;
}

template <class Key>
void Rooms::Forget(std::map<Key, Named, Order>& names, const Key& key) {
    // The number lasts until the final listed room that uses it is gone.
    if (const auto found = names.find(key); found != names.end() && --found->second.Uses == 0)
        names.erase(found);
}
