#pragma once

#include "platform/multiplayer/wire/Peers.h"

#include <atomic>
#include <deque>
#include <optional>
#include <thread>

/// Connects that never finish, each from an address of a /24 that has not called for longer than the relay keeps a
/// record of those that end unfinished, so that none of them has asked anything when it calls. A caller echoes the
/// cookie it is sent, again every `resend` until the relay begins its connection or `Patience` has passed, and then
/// never answers again. They come at an even rate, from one socket that sends from any loopback address, on a thread
/// of their own.
class FreshCallers {
public:
    static constexpr std::chrono::seconds Patience{2};
    /// The /24s they call from, 127.a.b.0 for each `a` of these ranges and every `b`: some 60,000, which at 2,000 a
    /// second come round again after more than 30 s. They miss the newcomers' and the honest players', but not all of
    /// relay-load's other attacks.
    static constexpr std::pair<std::uint32_t, std::uint32_t> Ranges[]{{1, 249}};

    struct Tally {
        std::atomic<long> Callers = 0;  ///< Each from a new address.
        std::atomic<long> Echoed = 0;   ///< Connects with the cookie that the relay sent back.
        std::atomic<long> Answered = 0; ///< Callers whose connection the relay began.
    };

    /// `networks` of the /24s at most, if it is given, so that they come round again sooner.
    FreshCallers(Wire::Address relay, int perSecond, std::size_t networks = 0,
                 std::chrono::milliseconds resend = std::chrono::milliseconds(50));
    FreshCallers(const FreshCallers&) = delete;
    ~FreshCallers();

    const Tally& Totals() const { return Counts; }

private:
    struct Caller {
        std::uint32_t Host = 0;
        std::uint16_t PeerIndex = 0;
        std::uint32_t Cookie = 0; ///< Once the relay sent it.
        std::chrono::steady_clock::time_point Began, LastSent;
        bool Answered = false;
    };

    static std::uint32_t HostOf(std::size_t place);
    static std::optional<std::size_t> PlaceOf(std::uint32_t host);
    void Run(const std::stop_token& stop);
    void Hear();
    void Send(std::uint32_t from, Wire::ByteView datagram) const;

    Wire::Address Relay;
    int PerSecond;
    std::chrono::milliseconds Resend;
    int Socket = -1;
    std::uint16_t Port = 0;
    std::vector<Caller> Calling;     ///< By the address's place in the round of /24s.
    std::deque<std::size_t> Waiting; ///< The places of those still calling, oldest first.
    Tally Counts;
    std::jthread Worker;
};
