#pragma once

/// Registers every chunk with the obstacles that it brings.
void RegisterChunks();

void RegisterBreathers();
void RegisterCrushers();
void RegisterFinish();
void RegisterPendulumRun();
