#pragma once

#include "platform/multiplayer/wire/Transport.h"

#include <thread>

/// Players who are matched and then never read again, though they go on sending their positions, each with a partner
/// who keeps making calls of about 800 bytes to it. Each pair gives way to a new one after twenty seconds, so that the
/// relay always has them. They run on a thread of their own, which leaves the measured players' thread alone.
class StalledPlayers {
public:
    /// Returns once all of them are in matches. Throws when there is no socket to be had, or they find no partner.
    StalledPlayers(Wire::Address relay, int count);
    StalledPlayers(const StalledPlayers&) = delete;
    ~StalledPlayers();

    struct Outcome {
        int Dropped = 0;   ///< Stalled players whom the relay let go.
        int Renewed = 0;   ///< Groups of ten pairs that gave way to new ones.
        int Unmatched = 0; ///< Groups of which some found no partner in their lifetime.
    };

    /// Ends them all, each with a farewell.
    Outcome Stop();

private:
    class Squad;

    void Run(const std::stop_token& stop);

    Wire::Address Relay;
    std::vector<std::unique_ptr<Squad>> Squads;
    Outcome Totals;
    std::jthread Worker;
};
