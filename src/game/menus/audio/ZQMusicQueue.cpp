/*
 * Schedules music clips back to back on the audio clock, at most one bar a frame. `Play` sets the
 * first start time, and each scheduled bar moves `NextBar`, `Flip` and `NextEventTime` on for the
 * next. Game events start and stop the scheduling, and course chunks raise the intensity. Stopping
 * keeps `NextBar`, so the music resumes with the following bar unless a reset picks another.
 */
#include "game/menus/audio/ZQMusicQueue.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "game/foundation/events/EventManager.h"

#include <algorithm>

namespace {

constexpr double Lead = 0.1; ///< Seconds ahead that a bar is scheduled.
// `CreateSources` reads eight clips from the first bar on: starting at 40 it reaches index 47,
// hence the 48 bars.
constexpr std::array StartBars{0, 16, 32, 40};

} // namespace

void ZQMusicQueue::OnCreate() {
    // 60 / 155 * 4 is about 1.55 seconds a bar.
    BarLength = Numerator / Bpm * BeatsPerBar;
    NumClips = int(Track00.size());
    ResetState();
}

void ZQMusicQueue::OnEnable() {
    Listen(EventManager::OnIntro, &ZQMusicQueue::Play);
    Listen(EventManager::OnGame, &ZQMusicQueue::Play);
    Listen(EventManager::OnChunk, &ZQMusicQueue::OnChunk);
    Listen(EventManager::OnPause, &ZQMusicQueue::StopImmediate);
    Listen(EventManager::OnUnpause, &ZQMusicQueue::OnUnpause);
    Listen(EventManager::OnKnockout, &ZQMusicQueue::Stop);
    Listen(EventManager::OnRevive, &ZQMusicQueue::Play);
    Listen(EventManager::OnRestart, &ZQMusicQueue::ResetState);
}

void ZQMusicQueue::OnFrame() {
    if (!Scheduling || NextEventTime >= Audio::Clock() + Lead)
        return;
    // Must precede `ScheduleBar`, which moves on `Flip`, `NextBar` and the start time that the
    // percussion shares.
    Load(Flip, CurrentTrack().at(NextBar));
    if (Percussion) {
        Load(PercFlip, Track02.at(0));
        AudioWrap::PlayScheduled(AudCat::Music, ShingleSources[PercFlip], NextEventTime);
        // Alternates between sources 6 and 7.
        PercFlip = PercFlip + 1 < ShingleCount ? PercFlip + 1 : TrackSources;
    }
    ScheduleBar();
}

void ZQMusicQueue::Play() {
    if (AudioWrap::MuteMusic || Scheduling)
        return;
    Scheduling = true;
    NextEventTime = Audio::Clock() + Lead;
    // On later calls the sources exist, and `OnFrame` schedules the bar as soon as the clock moves
    // on.
    if (std::exchange(Init, true))
        return;
    CreateSources();
    ScheduleBar();
    LogWrap::Log(LogCat::Game, "Initialised music queue");
}

void ZQMusicQueue::Stop() {
    Scheduling = false;
}

void ZQMusicQueue::StopImmediate() {
    Stop();
    std::ranges::for_each(ShingleSources, &AudioWrap::Stop);
}

void ZQMusicQueue::ResetState() {
    Stop();
    NextBar = Random::Cosmetic().Pick(StartBars);
    Flip = 0;
    AtChunk = -2;
    IntensityLow();
    KeepNear(false);
}

void ZQMusicQueue::IntensityLow() {
    SwitchTrack(0);
    AddPercussion(false);
}

void ZQMusicQueue::IntensityMed() {
    SwitchTrack(1);
    AddPercussion(false);
}

void ZQMusicQueue::IntensityHigh() {
    SwitchTrack(1);
    AddPercussion(true);
}

void ZQMusicQueue::SwitchTrack(int trackId) {
    if (trackId == 0 || trackId == 1)
        TrackId = trackId;
    else
        LogWrap::LogErrorFormat("Invalid track ID: {0}", trackId);
}

void ZQMusicQueue::AddPercussion(bool on) {
    Percussion = on;
}

// The volume lasts until `Load` next reuses the source and sets it to 1.
void ZQMusicQueue::SetShingleVolume(int sourceId, float vol) {
    if (sourceId >= 0 && sourceId < ShingleCount && ShingleSources[sourceId])
        ShingleSources[sourceId]->Volume = vol;
}

// A clip's place is its bar number, and names sort as text: "10" comes before "2" unless padded
// with zeros.
void ZQMusicQueue::SortClips() {
    for (auto* track : {&Track00, &Track01, &Track02})
        std::ranges::sort(*track, {}, &AudioClip::Name);
    LogWrap::Log(LogCat::Game, "All track clips have been sorted alphabetically on " + Owner().Name, this);
}

void ZQMusicQueue::OnChunk(const ChunkEventArgs& e) {
    if (e.StreamId != 0)
        return;
    // Counting from -2, the third chunk reads 0 and brings the intense track; the fourth reads 1
    // and adds the percussion.
    const int reached = AtChunk++;
    if (reached == 0)
        IntensityMed();
    else if (reached == 1)
        IntensityHigh();
}

void ZQMusicQueue::OnUnpause(const UnpauseEventArgs& e) {
    if (e.IsGameplay())
        Play();
}

void ZQMusicQueue::CreateSources() {
    for (int i = 0; i < ShingleCount; ++i) {
        auto& source = Owner().AddChild(Format("Shingle{0}", i)).Add<AudioSource>();
        source.Priority = 0;
        source.Clip = CurrentTrack().at(NextBar + i);
        source.Volume = 0.9f;
        source.Group = MixGroup;
        ShingleSources[i] = source;
    }
}

void ZQMusicQueue::Load(int sourceId, AudioClipPtr clip) {
    ShingleSources[sourceId]->Clip = std::move(clip);
    ShingleSources[sourceId]->Volume = 1;
}

void ZQMusicQueue::ScheduleBar() {
    AudioWrap::PlayScheduled(AudCat::Music, ShingleSources[Flip], NextEventTime);
    NextBar = (NextBar + 1) % NumClips;
    Flip = (Flip + 1) % TrackSources;
    // Added to the planned time, not to the clock, so that frame delays don't build up as gaps
    // between bars.
    NextEventTime += BarLength;
    KeepNear(true);
}

void ZQMusicQueue::KeepNear(bool urgent) {
    // Both tracks, since the intensity may change at any bar.
    for (const auto* track : {&Track00, &Track01}) {
        const int count = int(track->size());
        for (int bar = 0; bar < count; ++bar) {
            // The distance round the loop, made positive since `%` keeps the sign: with 48 bars
            // and `NextBar` at 46, bar 0 is 2 ahead. Bars 46, 47, 0 and 1 are then prepared, 44
            // and 45 are left alone, and the rest are released.
            const int ahead = ((bar - NextBar) % count + count) % count;
            if (ahead < BarsAhead)
                Audio::Prepare((*track)[bar], urgent);
            else if (ahead < count - BarsBehind)
                Audio::Release((*track)[bar]);
        }
    }
    if (!Track02.empty())
        Audio::Prepare(Track02[0], urgent);
}
