#pragma once

#include "engine/scene/Component.h"

#include <string>

class AudioSource;

/// Listens to the microphone during a Scream run, and says how loud the player is. It needs an audio source on its
/// object, through which the microphone is measured but never heard.
class Scream : public Component {
public:
    static constexpr float BaseSensitivity = 1;
    static constexpr float ThresholdSlow = 0.01f;   ///< The least volume that moves the avatar.
    static constexpr float ThresholdNormal = 0.05f; ///< The least for full speed.
    static constexpr float CycleTime = 1.f / 60;    ///< Seconds between two measures, at the least.

    static bool IsSupported();
    static bool IsRecording() { return Recording; }
    static bool IsAboveThreshold() { return Volume >= ThresholdSlow; }
    static bool IsSlow() { return IsAboveThreshold() && !IsNormal(); }
    static bool IsNormal() { return Volume >= ThresholdNormal; }
    static void SetSensitivity(float mult) { Sensitivity = mult; }
    /// The state in five lines, for developers.
    static std::string GetInfo();
    /// Logs the microphones there are.
    static void Scan();

    void Activate();
    void Deactivate();
    void Stop();
    Routine Record();
    /// The mean amplitude of the latest samples, 0 to 1.
    float GetAvgVol() const;

protected:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override { Stop(); }
    void OnAppPause() override;
    void OnAppResume() override;

private:
    void Init();

    static inline bool Recording = false;
    static inline float Volume = 0; ///< The last measure, multiplied by the sensitivity.
    static inline float Sensitivity = BaseSensitivity;

    Ref<AudioSource> AudSrc;
    float Counter = 0; ///< Seconds since the last measure.
};
