#pragma once

#include "platform/multiplayer/wire/Peers.h"

#include <atomic>
#include <thread>

/// Connects that never finish, from loopback addresses other than 127.0.0.1, so that the relay takes them for
/// strangers. Each echoes the cookie that it is sent but never acknowledges what the relay says next, and each is made
/// anew, under a number of its own, every two seconds. It runs on a thread of its own.
class HalfOpenFlood {
public:
    static constexpr int PerAddress = 32;
    static constexpr std::chrono::seconds Renewal{2};

    struct Tally {
        std::atomic<long> Sent = 0;     ///< Connects without a cookie.
        std::atomic<long> Echoed = 0;   ///< Connects with the cookie that the relay sent back.
        std::atomic<long> Answered = 0; ///< Datagrams of a connection that the relay began to set up.
    };

    HalfOpenFlood(Wire::Address relay, int connects);
    HalfOpenFlood(const HalfOpenFlood&) = delete;
    ~HalfOpenFlood();

    const Tally& Totals() const { return Counts; }

private:
    void Run(std::stop_token stop);
    void Hear(int socket);
    void Send(int socket, const std::vector<std::uint8_t>& datagram) const;

    Wire::Address Relay;
    int Connects;
    std::vector<int> Sockets; ///< One for each address.
    Tally Counts;
    std::jthread Worker;
};
