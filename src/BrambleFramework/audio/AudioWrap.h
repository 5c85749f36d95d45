#pragma once

#include "BrambleFramework/audio/AudCat.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

/// The front of every sound the game starts. A call whose category is muted, or whose source or clip is missing,
/// does nothing. A mute holds back only starting and resuming: what already plays goes on.
class AudioWrap {
public:
    using Source = Ref<AudioSource>;

    static inline bool MuteMusic = false;
    static inline bool MuteSfx = false;

    static bool GetMute(AudCat cat);

    /// Adds a source that does not play by itself. Without an object, logs an error and returns none.
    static AudioSource* AddSource(Ref<SceneObject> obj, AudioMixerGroupPtr mixGroup, float minDist = 1,
                                  float maxDist = 500, float spatialBlend = 0, float vol = 1, float doppler = 1,
                                  float pitch = 1);

    static void Play(AudCat cat, Source src, AudioClipPtr clip);
    static void Play(AudCat cat, Source src, AudioClipPtr clip, bool loop);
    static void PlayOneShot(AudCat cat, Source src, AudioClipPtr clip, float volScale = 1);
    static void PlayDelayed(AudCat cat, Source src, float delay);
    /// `time` is in seconds of the audio clock.
    static void PlayScheduled(AudCat cat, Source src, double time);
    static void PlayClipAtPoint(AudCat cat, AudioClipPtr clip, Vector3 pos, float vol);

    static void Pause(Source src);
    static void UnPause(AudCat cat, Source src);
    static void Stop(Source src);

    /// The fades run on game time. `pow` 1 is a straight ramp; more makes it slower at the quiet end.
    static Routine FadeIn(AudCat cat, Source src, AudioClipPtr clip, bool loop, float fadeTime, float maxVol,
                          float pow);
    /// Leaves the source stopped at full volume, ready for the next plain play.
    static Routine FadeOut(Source src, float fadeTime, float maxVol, float pow);

private:
    static bool Allows(AudCat cat, Source src) { return src && !GetMute(cat); }
};
