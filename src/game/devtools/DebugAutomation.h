#pragma once

#include "BrambleFramework/components/PlatformDestroy.h"

class DebugInput;

/// Plays the game unattended: picks a mode, clicks through the screens and holds the run key. While it is switched on,
/// the developer object stays on every platform.
class DebugAutomation : public PlatformDestroy {
public:
    static inline bool IsEnabled = false;

    bool Enabled = false;
    float MenuDelayMin = 2; ///< Seconds between two steps, at the least; also the wait after a change of mode.
    float MenuDelayMax = 4;

    Routine Run();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<DebugInput> DbgInput;
};
