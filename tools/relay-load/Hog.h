#pragma once

#include "platform/multiplayer/wire/Peers.h"

#include <atomic>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

/// What the hogs below share: the relay they call, their counts, the state of each connect they ask with and how they
/// read the relay's answer to it, and the thread they run on.
class Hog {
public:
    static constexpr std::uint32_t Host = 0x7f4d0009; ///< 127.77.0.9
    static constexpr std::chrono::milliseconds AskEvery{1};

    struct Tally {
        std::atomic<long> Welcomed = 0; ///< Places that the relay began to set up.
        std::atomic<long> Asked = 0;    ///< Connects with a cookie beyond the places it holds.
        std::atomic<long> Taken = 0;    ///< Of them, those that the relay took up.
        std::atomic<long> Sent = 0;     ///< Datagrams in all.
        std::atomic<long> Moved = 0;    ///< Times it moved to a new port.
    };

    Hog(const Hog&) = delete;
    const Tally& Totals() const { return Counts; }

protected:
    using Clock = std::chrono::steady_clock;
    /// One connect it asks with, under the number `Index`.
    struct Slot {
        std::uint16_t Index = 0;
        std::uint32_t Cookie = 0;
        std::optional<Clock::time_point> Begun; ///< When the relay took it up.
        Clock::time_point LastAsked;
    };
    enum class Heard { Nothing, Welcome, Farewell };

    explicit Hog(Wire::Address relay) : Relay(relay) {}
    /// Stops the thread; a hog that started one calls it first in its own destructor.
    void Stop() { Worker = {}; }
    void Ask(int socket, Slot& slot);
    /// What the relay said of `slot` in `datagram`, kept: a new cookie is asked with at once.
    Heard Hear(int socket, Slot& slot, Wire::ByteView datagram);

    Wire::Address Relay;
    Tally Counts;
    std::jthread Worker;
};

/// One caller who holds all the places that strangers of its address may have, unfinished, from one port, and who asks
/// for one more from that port every millisecond, under a new connection number each time, so that it is heard as soon
/// as the port may be heard again. Where one of its places gives way to a caller of another port, it moves to a new
/// port, which soon takes the rest of its places. Whoever else calls from another port of its address, as in a
/// household or behind a carrier's shared address, must still get in. It runs on a thread of its own.
class AddressHog final : public Hog {
public:
    static constexpr int Places = 4;

    explicit AddressHog(Wire::Address relay);
    ~AddressHog();

private:
    void Run(const std::stop_token& stop);
    void Hear();
    /// To a new port, whose cookies it has yet to ask for.
    void Move();

    int Socket = -1;
    /// The places it holds are the first; each ask beyond them comes under a number of its own after them.
    std::unordered_map<std::uint16_t, Slot> Slots;
};

/// One caller who asks for a place from many ports of 127.77.0.9 in turn, one ask every millisecond, each port
/// asking less often than it would be made to wait once turned away, and holds whatever it is given until the relay
/// gives it up. A port that holds no ripe place takes one of its own other ports', so that the places of the address
/// are always young, and one that ripens is taken again within a millisecond. Newcomers also call from other ports of
/// that address. It runs on a thread of its own.
class RotatingHog final : public Hog {
public:
    RotatingHog(Wire::Address relay, int ports);
    ~RotatingHog();

private:
    struct Side {
        int Socket = -1;
        Slot Asking;
    };

    void Run(const std::stop_token& stop);

    std::vector<Side> Sides;
};
