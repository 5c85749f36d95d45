#pragma once

#include "engine/core/NamedEnum.h"

/// The ways to play. The values are stored.
NAMED_ENUM(GameMode, Endless = 0, Challenge = 1, Versus = 2, Scream = 3, Royale = 4);
