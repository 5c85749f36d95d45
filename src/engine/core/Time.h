#pragma once

#include <cstdint>

/// The game's clocks, in seconds. Game time is real time multiplied by `Scale`.
class Time {
public:
    static constexpr float DefaultFixedStep = 0.02f;
    static constexpr float MaxDelta = 0.1f; ///< A longer frame slows the game down rather than skipping ahead.

    static inline float Scale = 1;
    static inline float FixedStep = DefaultFixedStep; ///< Game time that one physics step covers.

    /// Game time at this frame or, during a physics step, at that step.
    static double Now() { return InPhysicsStep ? PhysicsNow : FrameNow; }
    /// Game time covered by this frame or, during a physics step, by that step.
    static float Delta() { return InPhysicsStep ? StepDelta : FrameDelta; }
    static double UnscaledNow() { return UnscaledFrameNow; }
    static float UnscaledDelta() { return UnscaledFrameDelta; }
    static std::int64_t FrameCount() { return Frames; }

    /// How far this frame lies between the last physics step and the next, 0 to 1.
    static float PhysicsBlend();

    /// Real time since the program started, unaffected by scale and pauses. Any thread may read it.
    /// Without a window it counts the frames that were run, so that headless runs repeat.
    static double RealSinceStartup();

private:
    friend class Runtime;

    static void Reset(bool followWallClock);
    static void BeginFrame(float realDelta);
    /// Enters the next physics step, or returns false when physics has caught up with the frame.
    static bool NextPhysicsStep();

    static inline double FrameNow = 0;
    static inline double PhysicsNow = 0;
    static inline double UnscaledFrameNow = 0;
    static inline float FrameDelta = 0;
    static inline float StepDelta = DefaultFixedStep;
    static inline float UnscaledFrameDelta = 0;
    static inline std::int64_t Frames = 0;
    static inline bool InPhysicsStep = false;
};
