/*
 * Keeps the client's picture of its room and checks incoming messages against it. `Accept` picks
 * the `Take` for the message's type, which updates the state where needed and returns true, or
 * returns false and changes nothing.
 */
#include "platform/multiplayer/Session.h"

#include <algorithm>
#include <utility>

const NetPlayer* NetRoom::FindPlayer(int actorId) const {
    const auto found = std::ranges::find(Players, actorId, &NetPlayer::ActorId);
    return found == Players.end() ? nullptr : &*found;
}

int NetRoom::IntProperty(std::string_view name, int fallback) const {
    const auto found = std::ranges::find(Custom, name, &Wire::Property::Name);
    const int* value = found == Custom.end() ? nullptr : std::get_if<int>(&found->Content);
    return value ? *value : fallback;
}

int Session::BeginJoin() {
    // Once ticket 4 is followed by ticket 5, an answer to 4 no longer matches `Awaited` and is
    // ignored.
    return Awaited = ++LastTicket;
}

void Session::Leave() {
    Place.reset();
    Awaited = 0;
}

void Session::End() {
    Leave();
    Welcomed = false;
}

bool Session::Accept(const Wire::ToClient& message) {
    return std::visit([this](const auto& body) { return Take(body); }, message);
}

bool Session::Take(const Wire::Welcome&) {
    return !std::exchange(Welcomed, true);
}

bool Session::Take(const Wire::Joined& joined) {
    if (joined.Ticket != Awaited || joined.Players.empty())
        return false;
    Awaited = 0;
    Place = {joined.RoomName, joined.Custom, joined.Players};
    // Players are listed in order of arrival, so the last one is this client, which has just come
    // in.
    Self = joined.Players.back().ActorId;
    return true;
}

bool Session::Take(const Wire::JoinFailed& failed) {
    if (failed.Ticket != Awaited)
        return false;
    Awaited = 0;
    return true;
}

bool Session::Take(const Wire::PlayerEntered& entered) {
    if (!Place || Place->PlayerCount() >= Wire::MaxRoomSize || Place->FindPlayer(entered.Who.ActorId))
        return false;
    Place->Players.push_back(entered.Who);
    return true;
}

bool Session::Take(const Wire::PlayerLeft& left) {
    // This client is not struck off here, so `Players` cannot become empty.
    if (!IsOther(left.ActorId))
        return false;
    std::erase_if(Place->Players, [&](const NetPlayer& player) { return player.ActorId == left.ActorId; });
    return true;
}

bool Session::Take(const Wire::Stamped<Wire::Rename>& rename) {
    if (!IsOther(rename.Sender))
        return false;
    // `IsOther` has already found this player, so the search cannot fail.
    std::ranges::find(Place->Players, rename.Sender, &NetPlayer::ActorId)->Name = rename.Body.Name;
    return true;
}
