#pragma once

/// Registers "Main": the title screen and every run.
void RegisterMainScene();
