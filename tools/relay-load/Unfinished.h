#pragma once

#include "Metered.h"

/// Players who are matched and then begin four of the longest messages, over a line to the relay that passes only the
/// first piece of each, so that none is ever finished. They go on reading, and each pair gives way to a new one after
/// ten seconds.
class UnfinishedMessages final : public MeteredSquads {
public:
    UnfinishedMessages(Wire::Address relay, int count);
};
