/*
 * Turns mute, pause and time-scale events into volume, playback and pitch changes on one audio
 * source. A mute swaps the volume for 0 and keeps the old one, while time-scale changes multiply
 * the pitch and are tallied in `Bent`. Enabling catches up with a lifted mute and the current time
 * scale.
 */
#include "game/menus/audio/AudioNode.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Time.h"
#include "game/foundation/events/EventManager.h"

void AudioNode::OnCreate() {
    Src = Owner().Get<AudioSource>();
    Stop();
}

void AudioNode::OnEnable() {
    Listen(EventManager::OnMute, &AudioNode::Mute);
    Listen(EventManager::OnPause, &AudioNode::Pause);
    Listen(EventManager::OnUnpause, &AudioNode::Unpause);
    Listen(EventManager::OnTimeScale, &AudioNode::TimeScale);

    // A new or pooled object has missed the changes that came while it was not listening.
    if (!IsMute())
        Silence(false);
    // Dividing by `Bent` applies only the difference: at scale 0.5 with `Bent` already 0.5, the
    // factor is 1. A scale of 0 would leave pitch and `Bent` stuck at 0.
    if (Time::Scale != 0)
        Bend(Time::Scale / Bent);
}

void AudioNode::OnStart() {
    if (PlayOnStart)
        Play();
}

void AudioNode::Play() {
    if (Src)
        AudioWrap::Play(Cat, Src, Src->Clip);
}

void AudioNode::Stop() {
    AudioWrap::Stop(Src);
}

bool AudioNode::IsMute() const {
    return AudioWrap::GetMute(Cat);
}

void AudioNode::ModifyPitch(float mult) {
    if (Src)
        Src->Pitch *= mult;
}

void AudioNode::SkipTo(float normalisedTime) {
    if (Src && Src->Clip)
        Src->SetPlayPosition(Src->Clip->Length() * normalisedTime);
    else
        LogWrap::LogError("No clip linked on " + Owner().Name, this);
}

void AudioNode::Mute(const MuteEventArgs& e) {
    if (e.Cat == Cat)
        Silence(e.Mute);
}

void AudioNode::Pause() {
    if (!IsMute())
        AudioWrap::Pause(Src);
}

void AudioNode::Unpause(const UnpauseEventArgs&) {
    AudioWrap::UnPause(Cat, Src);
}

void AudioNode::TimeScale(const TimeScaleEventArgs& e) {
    if (e.From != 0 && e.To != 0)
        Bend(e.To / e.From);
}

// A repeated mute must change nothing, or `RunVol` would be overwritten with 0 and the volume
// lost.
void AudioNode::Silence(bool silent) {
    if (!Src || std::exchange(Silenced, silent) == silent)
        return;
    if (silent)
        RunVol = std::exchange(Src->Volume, 0);
    else
        Src->Volume = RunVol;
}

void AudioNode::Bend(float mult) {
    Bent *= mult;
    ModifyPitch(mult);
}
