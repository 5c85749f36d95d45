#pragma once

#include "Squads.h"
#include "support/UdpForwarder.h"

/// Hostile squads whose both sides reach the relay through a line that counts what passes, and may lose some of it.
class MeteredSquads {
public:
    struct Outcome {
        Squads::Outcome Pairs;
        long ToThem = 0;   ///< Bytes from the relay to them, with their UDP and IP headers.
        long FromThem = 0; ///< What of theirs reached the relay.
    };
    using Maker = std::function<std::unique_ptr<Squads::Squad>(Wire::Address line, int serial, int size,
                                                               Squads::Clock::duration lifetime)>;

    /// Makes squads of one kind, each on the line.
    template <class Kind>
    static Maker MakerOf() {
        return [](Wire::Address line, int serial, int size, Squads::Clock::duration lifetime) {
            return std::make_unique<Kind>(line, serial, size, lifetime);
        };
    }

    /// Returns once all of them are in matches. Throws when there is no socket to be had, or they find no partner.
    MeteredSquads(Wire::Address relay, int players, Squads::Clock::duration lifetime, const Maker& make,
                  UdpForwarder::Filter drops = {});

    Outcome Stop();

private:
    UdpForwarder Line;
    Squads Members;
};
