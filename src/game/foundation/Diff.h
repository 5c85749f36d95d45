#pragma once

#include "engine/core/NamedEnum.h"

/// How hard a stretch of the course is.
NAMED_ENUM(Diff, Easy = 0, Med = 1, Hard = 2);
