#pragma once

#include "engine/audio/AudioSource.h"
#include "game/foundation/events/EventArgs.h"

#include <array>

/// Stitches the run's music together from one clip a bar, on the audio clock, and fills it out as the run gets going.
/// The sources overlap like shingles, so that each bar rings on under the next. Only the bars near the next one are
/// kept worked out, in both tracks.
class ZQMusicQueue : public Component {
public:
    static constexpr int ShingleCount = 8;

    double Bpm = 155;
    double Numerator = 60; ///< Seconds a minute.
    int BeatsPerBar = 4;
    std::vector<AudioClipPtr> Track00; ///< The calm track: 48 bars at least.
    std::vector<AudioClipPtr> Track01; ///< The intense track: the same bars.
    std::vector<AudioClipPtr> Track02; ///< Percussion: only its first clip is played.
    AudioMixerGroupPtr MixGroup;

    /// Whether bars are being scheduled.
    bool Running() const { return Scheduling; }
    int CurrentTrackId() const { return TrackId; }
    /// The index of the next bar.
    int Chunk() const { return NextBar; }
    bool AddPerc() const { return Percussion; }

    void Play();
    /// Lets the bars already scheduled play to their end.
    void Stop();
    void StopImmediate();
    /// Stops, and picks a new first bar of the calm track.
    void ResetState();

    void IntensityLow();
    void IntensityMed();
    void IntensityHigh();
    void SwitchTrack(int trackId);
    void AddPercussion(bool on);
    void SetShingleVolume(int sourceId, float vol);
    void SortClips();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    static constexpr int TrackSources = 6; ///< The rest carry the percussion.
    static constexpr int BarsAhead = 4;    ///< Worked out before they are due, counting the next.
    static constexpr int BarsBehind = 2;   ///< Kept after they began, while they ring on.

    void OnChunk(const ChunkEventArgs& e);
    void OnUnpause(const UnpauseEventArgs& e);
    const std::vector<AudioClipPtr>& CurrentTrack() const { return TrackId == 0 ? Track00 : Track01; }
    void CreateSources();
    void Load(int sourceId, AudioClipPtr clip);
    void ScheduleBar();
    /// Has the bars ahead worked out, and frees those that are neither ahead nor still ringing.
    void KeepNear(bool urgent);

    std::array<Ref<AudioSource>, ShingleCount> ShingleSources;
    double BarLength = 0;     ///< Seconds.
    double NextEventTime = 0; ///< When the next bar starts, on the audio clock.
    int NumClips = 0;
    int TrackId = 0;
    int NextBar = 0;
    int Flip = 0;                ///< The next track source.
    int PercFlip = TrackSources; ///< The next percussion source.
    int AtChunk = 0;             ///< Course chunks since the reset, counted so that the third reads 0.
    bool Scheduling = false;
    bool Percussion = false;
    bool Init = false; ///< The sources exist.
};
