#pragma once

#include "engine/render/Image.h"

#include <atomic>
#include <functional>

/// A picture that a recipe paints once, on a worker or on whichever thread wants it first.
class PendingImage {
public:
    /// It runs once, on any thread, and touches nothing shared.
    using Recipe = std::function<Image()>;

    explicit PendingImage(Recipe paint) : Paint(std::move(paint)) {}

    /// Paints it, unless that has begun elsewhere.
    void WorkOut();
    /// Paints it, or waits for it, and hands it over. Only one caller may take it.
    Image Take();

private:
    enum class State { Unmade, Making, Ready };

    Recipe Paint;
    Image Result;
    std::atomic<State> Progress{State::Unmade};
};
