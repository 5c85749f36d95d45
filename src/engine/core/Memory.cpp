#include "engine/core/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepMemoryCompact() {
#if defined(__GLIBC__)
    // A fixed limit also stops the library raising it each time a large block is freed.
    constexpr int LargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_ARENA_MAX, 1);
#endif
}
