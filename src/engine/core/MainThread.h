#pragma once

#include "engine/core/Event.h"

#include <functional>

/// The start of a frame, where the outside world gets to speak to the game.
class MainThread {
public:
    /// Fired at the start of every frame, for services that poll.
    static inline Event<> OnPoll;

    /// Runs `work` on the main thread at the start of the next frame. Any thread may post.
    static void Post(std::function<void()> work);

private:
    friend class Runtime;

    static void RunPosted();
    static void DropPosted();
};
