#include "content/course/Chunks.h"

void RegisterChunks() {
    RegisterCrushers();
    RegisterPendulumRun();
}
