#pragma once

#include <atomic>
#include <optional>
#include <thread>

/// The relay's process as /proc shows it: its resident memory, read ten times a second on a thread of its own, and the
/// processor time it has taken.
class RelayWatch {
public:
    explicit RelayWatch(int pid);
    RelayWatch(const RelayWatch&) = delete;
    ~RelayWatch();

    /// In MiB; nothing once the process is gone.
    std::optional<double> Memory() const;
    double MostMemory() const { return double(MostKiB) / 1024; }
    /// In seconds, in all since it began.
    double ProcessorSeconds() const;

private:
    long ResidentKiB() const;

    int Pid;
    std::atomic<long> MostKiB = 0;
    std::jthread Worker;
};
