#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

/// A loopback UDP port that passes datagrams on to another port and back, one socket towards it for each caller, and
/// that can be cut to drop everything both ways for a while.
class UdpForwarder {
public:
    explicit UdpForwarder(int targetPort);
    UdpForwarder(const UdpForwarder&) = delete;
    ~UdpForwarder();

    int Port() const { return Listening; }
    void Cut(bool cut) { IsCut = cut; }
    /// Sends a datagram to the target as though each caller had, cut or not.
    void Inject(std::vector<std::uint8_t> datagram);
    /// What the target sent while the line was cut.
    int DroppedFromTarget() const { return Dropped; }

private:
    void Run(std::stop_token stop);

    int Socket = -1;
    int Listening = 0;
    int Target;
    std::atomic<bool> IsCut = false;
    std::atomic<int> Dropped = 0;
    std::mutex Guard;
    std::vector<std::vector<std::uint8_t>> Injected;
    std::jthread Worker;
};
