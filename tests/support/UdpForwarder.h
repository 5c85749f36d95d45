#pragma once

#include <atomic>
#include <thread>

/// A loopback UDP port that passes datagrams on to another port and back, one socket towards it for each caller, and
/// that can be cut to drop everything both ways for a while.
class UdpForwarder {
public:
    /// Its port is bound at once. Made not to start, it passes nothing until `Start`: a process that forks keeps its
    /// threads out of the child, whose allocator a thread in the midst of an allocation would leave locked.
    explicit UdpForwarder(int targetPort, bool start = true);
    UdpForwarder(const UdpForwarder&) = delete;
    ~UdpForwarder();

    int Port() const { return Listening; }
    void Cut(bool cut) { IsCut = cut; }
    void Start();

private:
    void Run(std::stop_token stop);

    int Socket = -1;
    int Listening = 0;
    int Target;
    std::atomic<bool> IsCut = false;
    std::jthread Worker;
};
