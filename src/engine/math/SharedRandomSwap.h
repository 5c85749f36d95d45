#pragma once

#include "engine/math/Random.h"

#include <utility>

/// Lets `own` stand in for the shared generator within a scope. Work that is spread over frames draws this way, so
/// that neither the frame rate nor what else happens meanwhile changes its numbers or anybody else's.
class SharedRandomSwap {
public:
    explicit SharedRandomSwap(Random& own) : Own(own) { std::swap(Own, Random::Shared()); }
    SharedRandomSwap(const SharedRandomSwap&) = delete;
    ~SharedRandomSwap() { std::swap(Own, Random::Shared()); }

private:
    Random& Own;
};
