#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

/// A loopback UDP port that passes datagrams on to another port and back, one socket towards it for each caller, and
/// that can be cut to drop everything one way or both ways for a while. It counts what it passes back.
class UdpForwarder {
public:
    /// Whether a caller's datagram is lost on its way.
    using Filter = std::function<bool(std::span<const std::uint8_t> datagram)>;
    /// Changes a datagram on its way, from a caller or to one.
    using Tamper = std::function<void(std::vector<std::uint8_t>& datagram, bool fromCaller)>;

    /// Its port is bound at once. Made not to start, it passes nothing until `Start`: a process that forks keeps its
    /// threads out of the child, whose allocator a thread in the midst of an allocation would leave locked.
    explicit UdpForwarder(int targetPort, Filter drops = {}, bool start = true, Tamper tamper = {});
    UdpForwarder(const UdpForwarder&) = delete;
    ~UdpForwarder();

    /// Which way a cut drops datagrams: from the callers towards the target, back, or both.
    enum class Way { ToTarget, FromTarget, Both };

    int Port() const { return Listening; }
    void Cut(bool cut) { CutTo = CutFrom = cut; }
    /// Cuts one way or both ways, and mends the line by itself once `length` has passed by the clock.
    void CutFor(Way way, std::chrono::steady_clock::duration length);
    /// Passes each datagram on this late, each way, as a line over a distance does.
    void Delay(std::chrono::steady_clock::duration delay) { DelayBy = delay.count(); }
    void Start();
    /// Sends a datagram to the target as though each caller had, cut or not.
    void Inject(std::vector<std::uint8_t> datagram);
    /// What the target sent while the line was cut.
    int DroppedFromTarget() const { return Dropped; }
    /// What it passed on, with the UDP and IP headers.
    long BytesToCallers() const { return ToCallers; }
    long BytesFromCallers() const { return FromCallers; }

private:
    struct Due {
        std::chrono::steady_clock::time_point At;
        int From;
        std::vector<std::uint8_t> Datagram;
        std::uint32_t Host;
        std::uint16_t Port;
    };

    void Run(std::stop_token stop);
    /// Sends at once, or once the delay has passed.
    void Pass(int from, std::span<const std::uint8_t> datagram, std::uint32_t host, std::uint16_t port);
    void PassDue();

    int Socket = -1;
    int Listening = 0;
    int Target;
    Filter Drops;
    Tamper Changes;
    std::atomic<bool> CutTo = false;
    std::atomic<bool> CutFrom = false;
    std::atomic<std::chrono::steady_clock::rep> MendAt = 0; ///< 0 while no cut waits to be mended.
    std::atomic<int> Dropped = 0;
    std::mutex Guard;
    std::vector<std::vector<std::uint8_t>> Injected;
    std::atomic<long> ToCallers = 0;
    std::atomic<long> FromCallers = 0;
    std::atomic<std::chrono::steady_clock::rep> DelayBy = 0;
    std::deque<Due> Delayed; ///< Of the worker, in the order they are due.
    std::jthread Worker;
};
