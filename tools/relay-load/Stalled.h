#pragma once

#include "Squads.h"

/// Players who are matched and then never read again, though they go on sending their positions, each with a partner
/// who keeps making calls of about 800 bytes to it. Each pair gives way to a new one after twenty seconds.
class StalledPlayers {
public:
    using Outcome = Squads::Outcome;

    /// Returns once all of them are in matches. Throws when there is no socket to be had, or they find no partner.
    StalledPlayers(Wire::Address relay, int count);

    Outcome Stop() { return Members.Stop(); }

private:
    Squads Members;
};
