#pragma once

/// Registers "Loading": the logos, behind which the game starts up.
void RegisterLoadingScene();
