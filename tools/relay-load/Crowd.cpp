#include "Crowd.h"

#include <fmt/format.h>
#include <unistd.h>

#include <stdexcept>

namespace {

constexpr int TicksToACall = 10;

/// Wraps round every 71 minutes, which a difference does not mind.
int Microseconds() {
    return int(std::chrono::steady_clock::now().time_since_epoch() / std::chrono::microseconds(1));
}

float MillisecondsSince(const Wire::Value& sent) {
    return float(unsigned(Microseconds()) - unsigned(std::get<int>(sent))) / 1000;
}

} // namespace

Crowd::Crowd(Wire::Address relay, int firstPlayer, int players, Tally& tally)
    : Socket(Wire::Transport::Open(players)), Players(players), Totals(tally) {
    if (!Socket)
        throw std::runtime_error("cannot open a socket");
    for (int number = firstPlayer; number < firstPlayer + players; ++number)
        Players[Socket->Connect(relay)] = {.Match = number / 2, .Ticks = number};
}

void Crowd::Speak(Wire::PeerId peer) {
    Player& player = Players[peer];
    Send(peer, Wire::Stream{1, {Microseconds(), glm::vec3(0)}}, Wire::Delivery::Droppable);
    ++Totals.Positions.Sent;
    if (++player.Ticks % TicksToACall != 0)
        return;
    Send(peer, Wire::Call{{0, 1}, "AnimSetInteger", {Microseconds(), player.CallsSent++}});
    ++Totals.Calls.Sent;
}

void Crowd::Send(Wire::PeerId peer, Wire::ToRelay message, Wire::Delivery delivery) {
    Socket->Send(peer, Wire::Encode(std::move(message)), delivery);
}

void Crowd::OnConnect(Wire::PeerId peer, Wire::Address, int) {
    // A game version of its own keeps real players, and other runs, out of these rooms.
    Send(peer, Wire::Hello{fmt::format("load-{}", getpid()), "Load"});
    Send(peer, Wire::JoinRandom{1, {{"a", Players[peer].Match}}, 2});
}

void Crowd::OnMessage(Wire::PeerId peer, Wire::ByteView bytes) {
    const Wire::ToClient message = Wire::DecodeToClient(bytes).value();
    if (const auto* stream = std::get_if<Wire::Stamped<Wire::Stream>>(&message)) {
        Totals.Positions.DelaysMs.push_back(MillisecondsSince(stream->Body.State.at(0)));
    } else if (const auto* call = std::get_if<Wire::Stamped<Wire::Call>>(&message)) {
        Totals.Calls.DelaysMs.push_back(MillisecondsSince(call->Body.Arguments.at(0)));
        Totals.CallsOutOfOrder += std::get<int>(call->Body.Arguments.at(1)) != Players[peer].CallsHeard++;
    } else if (std::holds_alternative<Wire::JoinFailed>(message)) {
        Send(peer, Wire::CreateRoom{1, {2, {{"a", Players[peer].Match}}, {"a"}}});
    } else if (std::holds_alternative<Wire::PlayerEntered>(message)) {
        ++Totals.Matched;
    }
}
