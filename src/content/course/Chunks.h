#pragma once

/// Registers every chunk with the obstacles that it brings.
void RegisterChunks();

void RegisterCrushers();
void RegisterPendulumRun();
