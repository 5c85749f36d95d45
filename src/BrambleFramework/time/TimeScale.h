#pragma once

/// Changes the speed of game time, with the physics step in proportion so that slow motion stays smooth.
class TimeScale {
public:
    /// 0 freezes game time and leaves the physics step as it is.
    static void Set(float timeScale);
    static float Get();

private:
    static inline float BaseFDT = 0.02f; ///< The physics step at scale 1.
    static inline bool Init = false;
};
