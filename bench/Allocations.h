#pragma once

#include <cstddef>

/// How often this thread has allocated.
inline thread_local std::size_t Allocations = 0;
