#pragma once

#include "Metered.h"

/// Players who are matched and then send one message over a line to the relay that never passes it, and after it a
/// stream of the smallest messages, reliable and not, every one of which waits there for the missing one. They go on
/// reading, and each pair gives way to a new one after ten seconds.
class MessagesAhead final : public MeteredSquads {
public:
    MessagesAhead(Wire::Address relay, int count);
};
