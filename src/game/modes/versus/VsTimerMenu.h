#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class Text;
class TweenCollection;
class VsResultEventArgs;

/// Counts down the seconds that the survivor has to get past the player who fell, and then knocks the survivor out.
class VsTimerMenu : public Component {
public:
    Ref<Text> TxtTimer;
    Ref<TweenCollection> TwnTimer; ///< Its loops play at each number.
    Ref<AudioSource> AudTimeout;

protected:
    void OnEnable() override;
    void OnStart() override { StartRoutine(CountDown()); }

private:
    Routine CountDown();
    void OnVsResult(const VsResultEventArgs&);
    Routine Close();

    int TimeLeft = 5;
};
