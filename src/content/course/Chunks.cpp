#include "content/course/Chunks.h"

void RegisterChunks() {
    RegisterBreathers();
    RegisterCrushers();
    RegisterFinish();
    RegisterPendulumRun();
}
