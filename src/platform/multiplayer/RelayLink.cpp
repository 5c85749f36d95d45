/*
 * Takes one connection through lookup, dialling, greeting and messages, moved along by `Poll`. An
 * address that parses is dialled in the constructor; a name is looked up on another thread and
 * dialled by the poll that finds the answer. A failure is recorded in `End`, after which `Send`
 * does nothing and later polls return nothing.
 */
#include "platform/multiplayer/RelayLink.h"

#include "platform/multiplayer/LocalRelay.h"

#include <thread>
#include <utility>

using namespace std::chrono_literals;

namespace {

/// Looking once is not enough: an idle relay may end just as it is called.
constexpr auto LocalCheckInterval = 1s;

} // namespace

RelayLink::RelayLink(const std::string& host, int port, Wire::Hello hello, std::chrono::milliseconds patience)
    : Greeting(std::move(hello)), Patience(patience) {
    if (host.empty() || port < 1 || port > UINT16_MAX) {
        Dial(std::nullopt);
    } else if (const auto address = Wire::ParseAddress(host, port)) {
        Dial(address);
    } else {
        // The future of a packaged task does not wait in its destructor, as that of `std::async`
        // does, so the link can be destroyed during a lookup. The task holds copies and does not
        // touch the link.
        std::packaged_task<std::optional<Wire::Address>()> lookup([host, port] { return Wire::Resolve(host, port); });
        Lookup = lookup.get_future();
        std::thread(std::move(lookup)).detach();
    }
}

void RelayLink::Dial(std::optional<Wire::Address> address) {
    if (!address)
        return OnDisconnect(Peer, DisconnectCause::UnknownHost);
    Socket = Wire::Transport::Open();
    if (!Socket)
        return OnDisconnect(Peer, DisconnectCause::NoNetwork);
    RelayAddress = *address;
    Peer = Socket->Connect(RelayAddress);
    Socket->SetPatience(Peer, Patience);
}

std::vector<Wire::ToClient> RelayLink::Poll() {
    // `get` leaves the future invalid, so this dials only once.
    if (Lookup.valid() && Lookup.wait_for(0s) == std::future_status::ready)
        Dial(Lookup.get());
    if (!Socket || End)
        return {};

    if (const auto now = std::chrono::steady_clock::now(); !Reached && now >= NextLocalCheck) {
        NextLocalCheck = now + LocalCheckInterval;
        StartLocalRelayIfAbsent(RelayAddress);
    }
    Socket->Poll(*this);
    return std::exchange(Inbox, {});
}

void RelayLink::Send(Wire::ToRelay message) {
    if (!Reached || End)
        return;
    // A lost stream is soon replaced by the next one.
    const bool droppable = std::holds_alternative<Wire::Stream>(message);
    Socket->Send(Peer, Wire::Encode(std::move(message)),
                 droppable ? Wire::Delivery::Droppable : Wire::Delivery::Reliable);
    Socket->Flush();
}

void RelayLink::OnConnect(Wire::PeerId, Wire::Address, int) {
    // Must be set first, or `Send` would drop the greeting.
    Reached = true;
    Send(Greeting);
}

void RelayLink::OnMessage(Wire::PeerId, Wire::ByteView bytes) {
    if (auto message = Wire::DecodeToClient(bytes))
        Inbox.push_back(std::move(*message));
}
