#pragma once

#include "platform/multiplayer/wire/Peers.h"
#include "wire-by-hand/HandWritten.h"

#include <atomic>
#include <thread>

/// Callers who take places and never finish the handshake, but seem alive: each echoes the cookie that it is sent and
/// then, every half second, acknowledges a message that the relay never sent, and echoes its cookie once more so as to
/// take the place anew as soon as it is let go. Four from each address and four addresses in each /24, as many as the
/// relay lets strangers have. It runs on a thread of its own.
class HeldHandshakes {
public:
    static constexpr int PerAddress = 4;
    static constexpr int AddressesPerNetwork = 4;
    static constexpr std::chrono::milliseconds Interval{500};

    struct Tally {
        std::atomic<long> Welcomed = 0; ///< Places that the relay began to set up.
        std::atomic<long> LetGo = 0;    ///< Of them, those that it said it let go.
        std::atomic<long> Sent = 0;     ///< Datagrams of the attack.
    };

    HeldHandshakes(Wire::Address relay, int places);
    HeldHandshakes(const HeldHandshakes&) = delete;
    ~HeldHandshakes();

    const Tally& Totals() const { return Counts; }
    /// Until no new place has been begun for a second, or for 30 s at most where others keep taking them, so that the
    /// honest players come to a relay already held.
    void AwaitHold() const;

private:
    struct Place {
        int Socket = 0;
        std::uint16_t PeerIndex = 0;
        std::uint32_t Cookie = 0;
        std::optional<Wire::Handshake::Welcome> Welcome;
    };

    void Run(const std::stop_token& stop);
    void Hear(int address);
    void Send(int socket, const Wire::Bytes& datagram);

    Wire::Address Relay;
    std::vector<int> Sockets;
    std::vector<Place> Places;
    Tally Counts;
    std::jthread Worker;
};
