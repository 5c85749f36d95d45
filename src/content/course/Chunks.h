/*
 * Declares the registration of the chunks, so that Chunks.cpp can call functions that are defined
 * elsewhere, such as beside the chunk they register.
 */
#pragma once

/// Registers every chunk with the obstacles that it brings.
void RegisterChunks();

// RegisterChunks calls each of these once.
void RegisterBigBalls();
void RegisterBillboards();
void RegisterBootRun();
void RegisterBreathers();
void RegisterCrushers();
void RegisterDreadmill();
void RegisterFinish();
void RegisterGoalposts();
void RegisterPendulumHop();
void RegisterPendulumRun();
void RegisterScoopRun();
void RegisterSliders();
void RegisterSpikePit();
void RegisterSpinCycle();
void RegisterSuckerPunch();
void RegisterSweeperAlley();
void RegisterSweeperRush();
void RegisterTotemCascade();
void RegisterTotemConga();
void RegisterWheels();
