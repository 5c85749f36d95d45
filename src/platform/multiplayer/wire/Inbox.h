#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

namespace Wire {

/// What comes to a listener's socket, read as soon as it is polled and handed to the library in turn, from whoever has
/// lately cost the listener least to read first. Under a flood that the listener cannot keep up with, a player who
/// sends what a match takes is served within a service or two, and the flood waits behind it, or is dropped, rather
/// than the player's datagrams waiting behind the flood in the socket, or being lost there.
///
/// What a sender costs is the bytes of all it has sent, good or not, fading by half each second. A sender is its
/// address and port; beyond 127.0.0.1, whose ports are each alone, its address also counts what all of the address's
/// ports send, divided by `perAddress`, and its /24 what all of the /24's addresses send, divided by `perNetwork`, and
/// the most of the three is what the sender costs: so a flood spread over ports or addresses of a /24 waits behind
/// those who send little all the same. A sender's datagrams keep their order.
class Inbox {
public:
    /// At most this many are kept waiting; beyond it, whichever of them or the new one costs most is dropped.
    static constexpr std::size_t MostWaiting = 4096;
    /// At most this many senders are told apart at each level; a new one beyond them waits after all that are.
    static constexpr std::size_t MostKnown = 1 << 16;

    Inbox(int socket, std::size_t datagramBytes, int perAddress, int perNetwork);
    Inbox(const Inbox&) = delete;

    /// Reads all that the socket holds.
    void Gather();
    bool Empty() const { return Queue.empty(); }
    std::size_t Count() const { return Queue.size(); }
    /// Serves the library's reads of the socket from here until `Close`, at most `datagrams` of them.
    void Open(std::size_t datagrams);
    void Close();
    /// Whether the library's reads of a socket reach `Take`: a program whose library they would not reach must not
    /// listen.
    static bool Serves();
    /// As the library reads a datagram, into `room` bytes at `into`, with its sender's address and port in the byte
    /// order of the wire: its length, or 0 when nothing more is to be read now.
    int Take(std::uint32_t& host, std::uint16_t& port, void* into, std::size_t room);
    /// The inbox whose socket the library is reading now, if any.
    static Inbox* Serving(int socket);

private:
    using Clock = std::chrono::steady_clock;

    struct Cost {
        double Bytes = 0;
        Clock::time_point At;
        /// Its datagrams that wait, and the highest place in turn given to any of them.
        std::size_t Waiting = 0;
        double LastKey = 0;
    };
    struct Datagram {
        std::uint32_t Host = 0;
        std::uint16_t Port = 0;
        std::uint16_t Length = 0;
        std::vector<std::uint8_t> Bytes;
    };
    struct Turn {
        double Key = 0;
        std::uint64_t Arrival = 0;
        std::uint32_t Slot = 0;

        bool operator<(const Turn& other) const { return Key != other.Key ? Key < other.Key : Arrival < other.Arrival; }
    };

    /// Adds the datagram's bytes to what its sender has cost, and gives it its place in turn.
    double Charge(std::uint32_t host, std::uint16_t port, std::size_t bytes, Clock::time_point now);
    /// One of its sender's datagrams waits no more.
    void Release(std::uint32_t host, std::uint16_t port);
    static double Faded(Cost& cost, Clock::time_point now);
    void Drop(std::set<Turn>::iterator turn);
    void Forget(Clock::time_point now);
    static std::uint64_t SenderKey(std::uint32_t host, std::uint16_t port) { return std::uint64_t(host) << 16 | port; }

    int Socket;
    std::size_t DatagramBytes;
    double PerAddress;
    double PerNetwork;
    std::vector<std::uint8_t> Reading; ///< What `Gather` reads into.
    std::vector<Datagram> Slots;
    std::vector<std::uint32_t> Free;
    std::set<Turn> Queue;
    std::uint64_t Arrivals = 0;
    std::size_t Allowed = 0;
    bool Opened = false;
    std::unordered_map<std::uint64_t, Cost> Senders;
    std::unordered_map<std::uint32_t, Cost> Addresses;
    std::unordered_map<std::uint32_t, Cost> Networks;
    Clock::time_point LastForgotten = Clock::now();
};

} // namespace Wire
