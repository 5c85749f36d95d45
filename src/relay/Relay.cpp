/*
 * Takes each client from connection through greeting to a room, and passes what it says there to
 * the others. Each message is first charged to the sender's allowance, then decoded and given to
 * the `Handle` for its type; what the relay sends because of it is charged to the sender's
 * `Sayable`. Whoever overdraws either is expelled, which erases its `Client` in the middle of a
 * call. Hence the helpers that can expel return false, and after that neither the client nor its
 * room may be touched.
 */
#include "relay/Relay.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double BurstSeconds = 10;
constexpr double GreetingSeconds = 10;
/// What the relay says because of a client is at most twice what the client has said, and beyond that what it takes
/// to join the fullest room at once: a `Joined` of the longest names and properties, and word of it to seven.
constexpr std::ptrdiff_t SayablePerByte = 2;
constexpr std::ptrdiff_t FirstSayable = 4096;
/// What a client may have saved up by talking, so that a long match buys no flood of answers.
constexpr std::ptrdiff_t MostSayable = 16384;

} // namespace

void Relay::Advance(double seconds) {
    Now = seconds;
    if (Now < NextGreetingCheck)
        return;
    NextGreetingCheck = Now + 1;

    // Gathered first, because `Expel` erases from `Clients` and would invalidate the iterator of
    // the loop above.
    std::vector<Wire::PeerId> mute;
    for (const auto& [peer, client] : Clients)
        if (!client.Greeted && Now - client.ConnectedAt > GreetingSeconds)
            mute.push_back(peer);
    for (const Wire::PeerId peer : mute)
        Expel(peer, DisconnectCause::Timeout);
}

void Relay::OnConnect(Wire::PeerId peer, Wire::Address from, int version) {
    if (const auto cause = ReasonToRefuse(from, version))
        return Peers.Disconnect(peer, *cause);
    // Only a peer that was really inserted is counted, so that `Present` stays in step with
    // `Clients`. A newcomer starts with a full allowance: at 200 messages a second, 2000.
    if (Clients
            .try_emplace(peer, Client{.Peer = peer,
                                      .Host = from.Host,
                                      .ConnectedAt = Now,
                                      .Allowance = Limits.MessagesPerSecond * BurstSeconds,
                                      .AllowanceAt = Now,
                                      .Sayable = FirstSayable})
            .second)
        Present.Count(from.Host);
}

std::optional<DisconnectCause> Relay::ReasonToRefuse(Wire::Address from, int version) const {
    if (version != Wire::Version)
        return DisconnectCause::WrongVersion;
    if (Present.InAll() >= Limits.Clients)
        return DisconnectCause::ServerFull;
    return Present.HasRoom(from.Host) ? std::nullopt : std::optional(DisconnectCause::TooManyFromAddress);
}

void Relay::OnMessage(Wire::PeerId peer, Wire::ByteView bytes) {
    const auto found = Clients.find(peer);
    if (found == Clients.end())
        return;
    Client& client = found->second;

    // Dropping a reliable message would leave the players with different matches, so the sender goes instead.
    if (std::ssize(bytes) > Limits.MessageBytes)
        return Expel(peer, DisconnectCause::MessageTooLarge);
    // `Expel` destroys `client`, so nothing may follow it here but the return.
    if (!SpendAllowance(client))
        return Expel(peer, DisconnectCause::TooManyMessages);
    // A message of 100 bytes earns 200 bytes of answers. This comes before handling, so a message
    // helps to pay for its own reply.
    client.Sayable = std::min(client.Sayable + SayablePerByte * std::ssize(bytes), MostSayable);

    bool asItCame = false;
    std::optional<Wire::ToRelay> message = Wire::DecodeToPass(bytes, asItCame);
    Arriving = {bytes, asItCame};
    // The first message handled must be a `Hello`, and no later one may be. Others are ignored,
    // though they have been paid for.
    if (message && client.Greeted != std::holds_alternative<Wire::Hello>(*message))
        std::visit([&](auto& body) { Handle(client, body); }, *message);
    // The handler may have expelled the sender, so `client` must not be used from here on.
    Arriving = {};
}

void Relay::OnDisconnect(Wire::PeerId peer, DisconnectCause) {
    // The room is told and the seat freed while the client still exists, since `Leave` needs its
    // actor number. A second call for the same peer finds nothing and does nothing.
    if (const auto found = Clients.find(peer); found != Clients.end()) {
        Leave(found->second);
        Present.Uncount(found->second.Host);
        Clients.erase(found);
    }
}

bool Relay::SpendAllowance(Client& client) const {
    // With 500 left, a second of silence at a rate of 200 gives 700, of which this message takes
    // one. The exchange moves the time on, so that no span is earned twice.
    const double earned = (Now - std::exchange(client.AllowanceAt, Now)) * Limits.MessagesPerSecond;
    client.Allowance = std::min(client.Allowance + earned, Limits.MessagesPerSecond * BurstSeconds) - 1;
    return client.Allowance >= 0;
}

void Relay::Handle(Client& client, Wire::Hello& hello) {
    client.Greeted = true;
    client.GameVersion = std::move(hello.GameVersion);
    client.Name = std::move(hello.Name);
    Peers.SetPatience(client.Peer, std::chrono::seconds(hello.PatienceSeconds));
    Tell(client, Wire::Welcome{});
}

void Relay::Handle(Client& client, Wire::JoinRandom& request) {
    // Leaving first keeps the search from finding the room that the client is in.
    Leave(client);
    if (Room* room = Lobby.FindRandom(client.GameVersion, request.Expected, request.MaxPlayers))
        return Enter(client, *room, request.Ticket);
    client.SearchedInVain = true;
    Tell(client, Wire::JoinFailed{request.Ticket});
}

void Relay::Handle(Client& client, Wire::CreateRoom& request) {
    Leave(client);
    // Two players who search at the same moment both find nothing, and would then wait in a room each for ever.
    Room* twin = client.SearchedInVain ? Lobby.FindRandom(client.GameVersion, ListedProperties(request.Options),
                                                          request.Options.MaxPlayers)
                                       : nullptr;
    Enter(client, twin ? *twin : Lobby.Create(client.GameVersion, std::move(request.Options)), request.Ticket);
}

void Relay::Handle(Client& client, Wire::CloseRoom&) {
    // Seats are appended and keep their order, so the front one is whoever has been in the room
    // longest. Only that client may close it.
    if (client.Place && client.Place->Seats.front().Peer == client.Peer)
        Lobby.Close(*client.Place);
}

void Relay::Handle(Client& client, Wire::Rename& rename) {
    client.Name = rename.Name;
    Pass(client, rename);
}

void Relay::Enter(Client& client, Room& room, int ticket) {
    // Built before the client is seated, so that an empty room still shows that it is the first
    // one in.
    Wire::Joined joined{ticket, room.Seats.empty(), std::to_string(room.Number), room.Options.Custom};
    client.SearchedInVain = false;
    client.Place = &room;
    client.ActorId = Lobby.Seat(room, client.Peer);
    for (const Room::Seat& seat : room.Seats)
        joined.Players.push_back({seat.ActorId, Clients.at(seat.Peer).Name});
    // On failure the client is gone, and the room too if it was alone there.
    if (!Tell(client, std::move(joined)))
        return;
    const Wire::Bytes entered = Wire::Encode(Wire::ToClient(Wire::PlayerEntered{{client.ActorId, client.Name}}));
    // The newcomer pays for each of the others: 40 bytes to seven come to 280. Alone, it pays
    // nothing and `Heard` stops the sending.
    if (Say(client, entered.size(), room.Seats.size() - 1) && Heard(client, false))
        TellRoom(client, entered);
}

void Relay::Leave(Client& client) {
    if (!client.Place)
        return;
    Room& room = *client.Place;
    if (room.Seats.size() > 1) {
        const Wire::Bytes bytes = Wire::Encode(Wire::PlayerLeft{client.ActorId});
        // Charged without a check, so the balance may fall below zero. An expulsion here would
        // call `Leave` again from within itself.
        Say(client, bytes.size(), room.Seats.size() - 1, true);
        for (const Room::Seat& seat : room.Seats)
            if (seat.Peer != client.Peer)
                Peers.Send(seat.Peer, bytes, Wire::Delivery::Reliable, client.Peer);
    }
    // The pointer is cleared as it is handed over, because `Unseat` destroys a room that becomes
    // empty.
    Lobby.Unseat(*std::exchange(client.Place, nullptr), client.Peer);
}

void Relay::Expel(Wire::PeerId peer, DisconnectCause cause) {
    // The client is forgotten before its connection is closed. Any reference to it that a caller
    // holds is dangling afterwards.
    OnDisconnect(peer, cause);
    Peers.Disconnect(peer, cause);
}

bool Relay::Say(Client& client, std::size_t bytes, std::size_t hearers, bool surely) {
    const auto cost = std::ptrdiff_t(bytes * hearers);
    if (!surely && client.Sayable < cost) {
        Expel(client.Peer, DisconnectCause::TooManyMessages);
        return false;
    }
    client.Sayable -= cost;
    return true;
}

bool Relay::Tell(Client& client, Wire::ToClient message) {
    const Wire::Bytes bytes = Wire::Encode(std::move(message));
    if (!Say(client, bytes.size(), 1))
        return false;
    if (!Peers.HasRoom(client.Peer, bytes.size(), client.Peer)) {
        Expel(client.Peer, DisconnectCause::TooManyMessages);
        return false;
    }
    Peers.Send(client.Peer, bytes, Wire::Delivery::Reliable, client.Peer);
    return true;
}

// With `echo` the sender hears itself, so even a lone one has a listener; outside a room there is
// none.
bool Relay::Heard(const Client& sender, bool echo) {
    return sender.Place && (echo || sender.Place->Seats.size() >= 2);
}

bool Relay::TellRoom(const Client& sender, const Wire::Bytes& bytes, Wire::Delivery delivery, bool echo) {
    const auto hears = [&](const Room::Seat& seat) { return echo || seat.Peer != sender.Peer; };
    // A position that does not fit is dropped, as one that is lost.
    if (delivery == Wire::Delivery::Reliable && !std::ranges::all_of(sender.Place->Seats, [&](const Room::Seat& seat) {
            return !hears(seat) || Peers.HasRoom(seat.Peer, bytes.size(), sender.Peer);
        })) {
        Expel(sender.Peer, DisconnectCause::TooManyMessages);
        return false;
    }
    for (const Room::Seat& seat : sender.Place->Seats)
        if (hears(seat))
            Peers.Send(seat.Peer, bytes, delivery, sender.Peer);
    return true;
}
