#pragma once

#include "levels/Rule.h"

/// The stretches of the campaign that have rules of their own.
inline constexpr Range Stretches[] = {{1, 500}, {501, 750}, {751, 1000}, {1001, 1250}};
inline constexpr int LevelCount = 1250;

/// The levels that were designed by hand, in a campaign that is otherwise empty.
Campaign HandMadeLevels();

/// What gives the campaign its shape: lengths, difficulties, the mix of kinds, and when each is first met.
std::vector<Rule> CampaignRules();
