#include "Allocations.h"

#include <cstdlib>
#include <new>

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++Allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
