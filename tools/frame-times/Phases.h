#pragma once

#include "game/foundation/GameMode.h"

#include <span>
#include <string_view>

class TimedGame;

/// A stretch of play that is reported on its own. Each begins where the one before has left the game.
struct Phase {
    std::string_view Name;
    void (*Play)(TimedGame& game);
};

/// Through the logos and the loading text, until the title screen has been drawn once.
void StartUp(TimedGame& game, GameMode mode, bool highDetail);
/// From the title screen through a run and back.
std::span<const Phase> Phases();
