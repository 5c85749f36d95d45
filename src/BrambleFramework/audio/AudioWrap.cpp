#include "BrambleFramework/audio/AudioWrap.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Time.h"

#include <cmath>

bool AudioWrap::GetMute(AudCat cat) {
    return (cat == AudCat::Music && MuteMusic) || (cat == AudCat::Sfx && MuteSfx);
}

AudioSource* AudioWrap::AddSource(Ref<SceneObject> obj, AudioMixerGroupPtr mixGroup, float minDist, float maxDist,
                                  float spatialBlend, float vol, float doppler, float pitch) {
    if (!obj) {
        LogWrap::LogError("Could not create AudioSource on null object");
        return nullptr;
    }
    auto& source = obj->Add<AudioSource>();
    source.Group = std::move(mixGroup);
    source.MinDistance = minDist;
    source.MaxDistance = maxDist;
    source.SpatialBlend = spatialBlend;
    source.Volume = vol;
    source.DopplerLevel = doppler;
    source.Pitch = pitch;
    return &source;
}

void AudioWrap::Play(AudCat cat, Source src, AudioClipPtr clip) {
    Play(cat, src, std::move(clip), src && src->Loop);
}

void AudioWrap::Play(AudCat cat, Source src, AudioClipPtr clip, bool loop) {
    if (!Allows(cat, src) || !clip)
        return;
    src->Clip = std::move(clip);
    src->Loop = loop;
    src->Play();
}

void AudioWrap::PlayOneShot(AudCat cat, Source src, AudioClipPtr clip, float volScale) {
    if (Allows(cat, src))
        src->PlayOneShot(std::move(clip), volScale);
}

void AudioWrap::PlayDelayed(AudCat cat, Source src, float delay) {
    if (Allows(cat, src))
        src->PlayDelayed(delay);
}

void AudioWrap::PlayScheduled(AudCat cat, Source src, double time) {
    if (Allows(cat, src))
        src->PlayScheduled(time);
}

void AudioWrap::PlayClipAtPoint(AudCat cat, AudioClipPtr clip, Vector3 pos, float vol) {
    if (clip && !GetMute(cat))
        AudioSource::PlayClipAtPoint(std::move(clip), pos, vol);
}

void AudioWrap::Pause(Source src) {
    if (src)
        src->Pause();
}

void AudioWrap::UnPause(AudCat cat, Source src) {
    if (Allows(cat, src))
        src->UnPause();
}

void AudioWrap::Stop(Source src) {
    if (src)
        src->Stop();
}

Routine AudioWrap::FadeIn(AudCat cat, Source src, AudioClipPtr clip, bool loop, float fadeTime, float maxVol,
                          float pow) {
    if (!Allows(cat, src) || !clip)
        co_return;
    if (fadeTime > 0)
        src->Volume = 0;
    Play(cat, src, clip, loop);
    for (float elapsed = 0; elapsed < fadeTime;) {
        co_await NextFrame();
        if (!src)
            co_return;
        elapsed += Time::Delta();
        src->Volume = elapsed < fadeTime ? maxVol * std::pow(elapsed / fadeTime, pow) : maxVol;
    }
}

Routine AudioWrap::FadeOut(Source src, float fadeTime, float maxVol, float pow) {
    for (float elapsed = 0; src && elapsed < fadeTime;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        if (src)
            src->Volume = elapsed < fadeTime ? maxVol * std::pow((fadeTime - elapsed) / fadeTime, pow) : 1;
    }
    Stop(src);
}
