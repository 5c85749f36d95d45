#pragma once

#include "platform/multiplayer/wire/Peers.h"

#include <map>
#include <mutex>
#include <thread>

/// Honest callers who come one after another, from given addresses in turn, each given five seconds to get in and then
/// hanging up, so that what an attack costs newcomers shows. They run on a thread of their own.
class Callers {
public:
    static constexpr std::chrono::seconds Patience{5};
    static constexpr std::chrono::seconds Soon{2};

    struct Outcome {
        int Tries = 0;
        int InSoon = 0;      ///< Of them, those who got in within `Soon`.
        double MedianMs = 0; ///< Of the time to get in, counting those who did not as `Patience`.
        /// For each address from which some did not get in soon: its tries, and those who did.
        std::map<std::uint32_t, std::pair<int, int>> Missed;
    };

    Callers(Wire::Address relay, std::vector<std::uint32_t> hosts);
    Callers(const Callers&) = delete;
    ~Callers();

    Outcome Stop();

private:
    void Run(const std::stop_token& stop, std::size_t first);

    Wire::Address Relay;
    std::vector<std::uint32_t> Hosts;
    std::mutex Guard;
    std::vector<double> TimesMs;
    std::map<std::uint32_t, std::pair<int, int>> ByHost;
    std::vector<std::jthread> Workers;
};
