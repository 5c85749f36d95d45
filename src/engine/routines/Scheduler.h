#pragma once

#include "engine/routines/Routine.h"

#include <string_view>

class Component;

/// Resumes the routines whose waits are over, in the order they were started.
class Scheduler {
public:
    static void Start(const Component& owner, std::string_view name, Routine routine);
    /// A routine that is stopped while it runs goes on to its next wait, and ends there.
    static void Stop(const Component& owner, std::string_view name);
    static void StopAll(const Component& owner);

    static void ResumeAfterPhysicsStep();
    static void ResumeAfterFrameSteps();
    static void ResumeAtEndOfFrame();
    /// Frees the routines that have ended.
    static void Sweep();
};
