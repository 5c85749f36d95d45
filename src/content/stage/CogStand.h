#pragma once

#include "content/kit/Shape.h"

/// A cog in the x-y plane, with a hub and holes that show it turning from the side of -z.
Kit::Shape CogModel(int teeth, float radius, float depth, Color paint);

/// Registers "Props/Magnet": the magnetic stand that carries one avatar of the title's row.
void RegisterCogStand();
