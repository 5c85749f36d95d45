#pragma once

#include <atomic>
#include <thread>

/// A loopback UDP port that passes datagrams on to another port and back, one socket towards it for each caller, and
/// that can be cut to drop everything both ways for a while.
class UdpForwarder {
public:
    explicit UdpForwarder(int targetPort);
    UdpForwarder(const UdpForwarder&) = delete;
    ~UdpForwarder();

    int Port() const { return Listening; }
    void Cut(bool cut) { IsCut = cut; }

private:
    void Run(std::stop_token stop);

    int Socket = -1;
    int Listening = 0;
    int Target;
    std::atomic<bool> IsCut = false;
    std::jthread Worker;
};
