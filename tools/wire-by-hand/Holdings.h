#pragma once

#include "platform/multiplayer/wire/Transport.h"

namespace Wire {

/// What a transport holds on behalf of one peer, as its library's own lists and its outbox show it rather than as the
/// transport counts it: for the tools that check it against the bounds.
struct Holding {
    int MessagesFrom = 0;      ///< What the peer sent that waits, for its turn or for its other pieces.
    std::size_t BytesFrom = 0; ///< Their payloads.
    std::size_t BytesTo = 0;   ///< All that was sent to it and it has not acknowledged, as its messages cost.
};

class Holdings {
public:
    /// One for each place, in order.
    static std::vector<Holding> Of(const Transport& transport);
};

} // namespace Wire
