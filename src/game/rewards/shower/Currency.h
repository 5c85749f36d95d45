#pragma once

#include "engine/core/NamedEnum.h"

/// The stores that a reward can fill.
NAMED_ENUM(Currency, Coin, Shield);
