/*
 * Calls the registration of the chunks one by one; RegisterBigBalls, for example, adds its
 * obstacle and then the chunk. A new chunk needs its call here.
 */
#include "content/course/Chunks.h"

void RegisterChunks() {
    RegisterBigBalls();
    RegisterBillboards();
    RegisterBootRun();
    RegisterBreathers();
    RegisterCrushers();
    RegisterDreadmill();
    RegisterFinish();
    RegisterGoalposts();
    RegisterPendulumHop();
    RegisterPendulumRun();
    RegisterScoopRun();
    RegisterSliders();
    RegisterSpikePit();
    RegisterSpinCycle();
    RegisterSuckerPunch();
    RegisterSweeperAlley();
    RegisterSweeperRush();
    RegisterTotemCascade();
    RegisterTotemConga();
    RegisterWheels();
}
