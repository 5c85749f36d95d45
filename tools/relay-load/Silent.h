#pragma once

#include "Metered.h"

/// Players who are matched, whose partners fill nearly all that the relay may hold for each of them with calls, and
/// who then neither read nor send again. Each pair gives way to a new one after `lifetime`.
class SilentPlayers final : public MeteredSquads {
public:
    SilentPlayers(Wire::Address relay, int count, std::chrono::seconds lifetime);
};
