#pragma once

#include "BrambleFramework/audio/AudioWrap.h"
#include "game/foundation/events/EventArgs.h"

/// Drives its object's audio source: it obeys the mute options, pauses with the game and slows down with time.
class AudioNode : public Component {
public:
    AudCat Cat = AudCat::Sfx;
    bool PlayOnStart = true;

    void Play();
    void Stop();
    bool IsMute() const;
    void ModifyPitch(float mult);
    /// Moves to that part of the clip, 0 to 1.
    void SkipTo(float normalisedTime);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void Mute(const MuteEventArgs& e);
    void Pause();
    void Unpause(const UnpauseEventArgs& e);
    void TimeScale(const TimeScaleEventArgs& e);
    void Silence(bool silent);
    void Bend(float mult);

    Ref<AudioSource> Src;
    float RunVol = 1; ///< The source's own volume, while a mute holds it at 0.
    bool Silenced = false;
    float Bent = 1; ///< How much of the pitch is owed to the time scale.
};
