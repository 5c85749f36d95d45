#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

struct VoiceOrder;

/// Plays clips from its object's place. It falls silent when disabled. The time scale does not touch it.
class AudioSource : public Component {
public:
    AudioClipPtr Clip;
    AudioMixerGroupPtr Group; ///< Empty goes straight to the output.
    float Volume = 1;
    float Pitch = 1; ///< Speed of playback.
    bool Loop = false;
    bool PlayOnEnable = false;
    float SpatialBlend = 0;  ///< 0 plain stereo, 1 fully positional.
    float MinDistance = 1;   ///< Full volume within it; from there the volume falls in a straight line.
    float MaxDistance = 500; ///< Silent beyond it.
    float DopplerLevel = 1;
    int Priority = 128; ///< Lower numbers are kept when there are too many sounds.

    /// Plays `Clip` from its start, in place of the clip that was playing.
    void Play();
    void PlayDelayed(float seconds);
    /// Starts on the very sample of `time` on the audio clock.
    void PlayScheduled(double time);
    /// Plays `clip` once, on top of whatever else this source plays.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    /// Plays `clip` once from a temporary object.
    static void PlayClipAtPoint(AudioClipPtr clip, Vector3 position, float volume = 1);

    void Stop();
    void Pause();
    void UnPause();
    /// True from the call that plays or schedules a clip until its end, but not while paused.
    bool IsPlaying() const { return !Paused && IsBusy(); }

    /// Seconds into `Clip`. Setting it on a source at rest chooses where the next play begins.
    float PlayPosition() const;
    void SetPlayPosition(float seconds);

    /// Fills `samples` with the latest that this source put out, at its own volume but before distance and groups.
    void GetOutputData(std::span<float> samples, int channel) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;

    /// One playing of a clip, as the game sees it.
    struct Voice {
        AudioClipPtr Clip;
        bool IsOneShot = false;
        float Scale = 1;
        double Position = 0; ///< Seconds into the clip. It runs on past the end.
        double Since = 0;    ///< Audio clock time at which `Position` holds.
        bool IsScheduled = false;
        bool HasEnded = false;
        std::uint64_t Id = 0;   ///< A new one makes the output take up the position afresh.
        double CuePosition = 0; ///< `Position` and `Since` when the id was given.
        double CueTime = 0;
    };

    bool Loops(const Voice& voice) const { return Loop && !voice.IsOneShot && !voice.HasEnded; }
    bool IsBusy() const;
    int MainVoice() const;
    void StartMain(std::optional<double> time);
    void Begin(Voice voice);
    static void Cue(Voice& voice, double time);

    void Advance(double now);
    /// Adds what is audible of this source to `orders`.
    void Describe(std::vector<VoiceOrder>& orders, float realDelta);

    static inline std::vector<AudioSource*> Sounding; ///< The sources that have voices.

    std::vector<Voice> Voices;
    bool Paused = false;
    float NextStart = 0;
    std::optional<float> LastDistance;
};
