#include "Side.h"

#include <fmt/format.h>
#include <unistd.h>

#include <stdexcept>

Side::Side(std::string_view kind, Wire::Address relay, int firstMatch, int players, int& met, int& left)
    : Socket(Wire::Transport::Open(players)), Version(fmt::format("{}-{}", kind, getpid())), Met(met), Left(left) {
    if (!Socket)
        throw std::runtime_error("cannot open a socket");
    for (int match = firstMatch; match < firstMatch + players; ++match)
        Matches[Socket->Connect(relay)] = match;
}

void Side::Speak(const Wire::Bytes& message, Wire::Delivery delivery, long due) {
    for (; Turns < due; ++Turns)
        Socket->Send(Wire::PeerId(Turns % long(Matches.size())), message, delivery);
    Socket->Flush();
}

void Side::Send(Wire::PeerId peer, Wire::ToRelay message) {
    Socket->Send(peer, Wire::Encode(std::move(message)), Wire::Delivery::Reliable);
}

void Side::OnConnect(Wire::PeerId peer, Wire::Address, int) {
    // They ask for all the patience there is.
    Send(peer, Wire::Hello{Version, "Hostile", Wire::MaxPatienceSeconds});
    Send(peer, Wire::JoinRandom{1, {{"a", Matches[peer]}}, 2});
}

void Side::OnMessage(Wire::PeerId peer, Wire::ByteView bytes) {
    const std::optional<Wire::ToClient> message = Wire::DecodeToClient(bytes);
    if (message && std::holds_alternative<Wire::JoinFailed>(*message))
        Send(peer, Wire::CreateRoom{1, {2, {{"a", Matches[peer]}}, {"a"}}});
    else if (message && std::holds_alternative<Wire::PlayerEntered>(*message))
        ++Met;
    else if (message && std::holds_alternative<Wire::PlayerLeft>(*message))
        ++Left;
}

Wire::Bytes BulkyCall() {
    std::string text;
    for (std::size_t count = 0; count < Wire::MaxTextCharacters; ++count)
        text += "\u20ac";
    return Wire::Encode(Wire::Call{{0, 1}, "Bulky", Wire::Values(Wire::MaxValues, text)});
}
