#pragma once

#include "abuse/Victim.h"

/// Gets from wherever the game is to a title screen at rest, by one finger on what can be seen: no key is pressed,
/// as an iPhone has none. Throws a `FatalError` if there is no way, or if something of a run is left over there.
void FindWayOut(Victim& game);
