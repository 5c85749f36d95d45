#pragma once

#include "engine/core/Console.h"

/// The place among the incentives for trying out an avatar, which is never on offer.
class AvatarTrial {
public:
    static bool IsAvailable() { return false; }
    static void Activate() { Console::Info("Launch Avatar Trial UI"); }
};
