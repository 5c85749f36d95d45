#pragma once

#include "engine/scene/Component.h"

/// The game's face towards a screen-recording service. None stands behind it, so every query answers false and every
/// action does nothing. One stands in the main scene.
class RecordManager : public Component {
public:
    static inline bool Record = false; ///< The player's switch; while it is on, the share screen stays shut.
    static inline bool FaceCam = false;
    static inline int ScreenMin = 0; ///< The screen's shorter side, in pixels.
    static inline int RefResMin = 0; ///< The shorter side of the resolution that the menus are laid out for.

    static bool IsSupported() { return false; }
    static bool IsRecording() { return false; }
    static bool IsPaused() { return false; }

    static void PauseRecording() {}
    static void ResumeRecording() {}
    static void ShowSharingModal() {}

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void StartRecording() {}
    void StopRecording() {}
};
