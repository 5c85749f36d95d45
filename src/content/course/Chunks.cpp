#include "content/course/Chunks.h"

void RegisterChunks() {
    RegisterBigBalls();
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
}
