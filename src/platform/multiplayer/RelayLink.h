#pragma once

#include "platform/multiplayer/wire/Transport.h"

#include <future>

/// One connection to a relay, from looking up its name to its end. No call blocks.
class RelayLink final : Wire::PeerListener {
public:
    /// How the connection ended.
    struct Ending {
        DisconnectCause Cause;
        bool Reached; ///< The relay had answered.
    };

    /// `patience` is how long the relay may take to answer, at first and ever after.
    RelayLink(const std::string& host, int port, Wire::Hello hello, std::chrono::milliseconds patience);

    /// The messages that have arrived since the last poll.
    std::vector<Wire::ToClient> Poll();
    /// Goes out at once; is ignored until the relay has answered.
    void Send(Wire::ToRelay message);
    const std::optional<Ending>& Ended() const { return End; }

private:
    void Dial(std::optional<Wire::Address> address);

    void OnConnect(Wire::PeerId, Wire::Address, int) override;
    void OnMessage(Wire::PeerId, Wire::ByteView bytes) override;
    void OnDisconnect(Wire::PeerId, DisconnectCause cause) override { End = {cause, Reached}; }

    Wire::Hello Greeting;
    std::chrono::milliseconds Patience;
    std::future<std::optional<Wire::Address>> Lookup;
    std::unique_ptr<Wire::Transport> Socket;
    Wire::Address RelayAddress;
    Wire::PeerId Peer = 0;
    std::chrono::steady_clock::time_point NextLocalCheck;
    std::vector<Wire::ToClient> Inbox;
    bool Reached = false;
    std::optional<Ending> End;
};
