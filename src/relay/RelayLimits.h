#pragma once

#include "platform/multiplayer/wire/Peers.h"

/// What one relay allows. Each is an option of the program.
struct RelayLimits {
    static constexpr int MostClients = 4000;

    int Clients = MostClients;
    int ClientsPerAddress = 16; ///< 127.0.0.1 is exempt.
    /// From one /24. Many addresses of one network are easily had, so this rather than the whole keeps them from
    /// filling the relay.
    int ClientsPerNetwork = 64;
    int MessageBytes = Wire::MaxWholeMessageBytes;
    /// Of one client, on average over ten seconds. Messages that were sent evenly arrive in bunches when a lost packet
    /// holds up those behind it, or the relay is busy; a bunch of up to ten seconds' worth passes.
    int MessagesPerSecond = 200;
};
