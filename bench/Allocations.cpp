/*
 * Counts the calling thread's heap allocations by replacing the global allocation operators with
 * counting versions built on malloc and free. The array forms of new pass through the
 * single-object forms, so a request is counted once.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

// Every plain form is replaced, so that no block is made by one allocator and given back to another.

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++Allocations;
    // malloc(0) may return null, which would be taken for a lack of memory here, so an empty
    // request asks for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++Allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
