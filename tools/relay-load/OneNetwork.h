#pragma once

#include "platform/multiplayer/wire/Transport.h"

#include <atomic>
#include <thread>

/// Players from many addresses of one /24, sixteen from each, who finish the handshake, greet and then only stay; any
/// who is let go or turned away calls again a second later, so that the network takes all the places it is given. It
/// runs on a thread of its own.
class OneNetwork {
public:
    static constexpr int PerAddress = 16;

    struct Tally {
        std::atomic<long> Calls = 0;   ///< Connections asked for.
        std::atomic<int> Staying = 0;  ///< Players who have been in for two seconds or more.
        std::atomic<int> MostIn = 0;   ///< Of them, at once, at most.
        std::atomic<long> Refused = 0; ///< Connections that the relay ended or never began.
    };

    /// Throws when there is no socket to be had.
    OneNetwork(Wire::Address relay, int players);
    OneNetwork(const OneNetwork&) = delete;
    ~OneNetwork();

    const Tally& Totals() const { return Counts; }
    /// Until the players in have not grown for five seconds, so that the honest players come to a relay already
    /// crowded.
    void AwaitCrowd() const;

private:
    class Address;

    void Run(const std::stop_token& stop);

    std::vector<std::unique_ptr<Address>> Addresses;
    Tally Counts;
    std::jthread Worker;
};
