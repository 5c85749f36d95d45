/*
 * Keeps the game's view of what each source plays and describes it to the output. The play calls
 * end in `Begin`, which stores a voice and lists the source in `Sounding`; from there `Audio`
 * calls `Describe` and then `Advance` every frame. Positions follow the audio clock, not the
 * output's own players, and a voice's id links the two. `Cue` gives a new id whenever the output
 * has to take up a position afresh.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/VoiceOrder.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// The output runs a little behind the game, so a voice is kept this many seconds past its end.
constexpr double OutputLag = 0.25;
constexpr float SpeedOfSound = 340;
constexpr float JumpSpeed = 30; ///< Anything faster is a cut or a teleport, which bends no pitch.
constexpr float PanWidth = 0.6f;
constexpr float LongestRingOut = 0.5f; ///< Seconds. A longer clip stops with its source.

Routine DestroyAfterSound(Ref<AudioSource> source) {
    while (source->IsPlaying())
        co_await NextFrame();
    // `IsPlaying` turns false at the end by the game's count, when the output may still have the
    // tail to play.
    co_await RealSeconds(OutputLag);
    source->Owner().Destroy();
}

} // namespace

void AudioSource::OnEnable() {
    if (PlayOnEnable)
        Play();
}

// A component that is still enabled on an active object is being destroyed, not switched off. Only
// then, and only for plain stereo, do short unscheduled voices move to an heir; otherwise they
// stop here.
void AudioSource::OnDisable() {
    // The click of a button outlasts the screen that it closes: a stand-in takes over the voices, ids and all.
    const bool isDestroyed = IsEnabled() && Owner().IsActiveInScene() && !Application::IsQuitting();
    std::erase_if(Voices, [this](const Voice& voice) {
        return Loops(voice) || voice.IsScheduled || voice.Clip->Length() > LongestRingOut;
    });
    if (isDestroyed && SpatialBlend == 0 && Pitch > 0 && IsPlaying()) {
        auto& heir = SceneObject::Create("RingingOut").Add<AudioSource>();
        heir.Owner().KeepAcrossScenes();
        heir.Group = Group;
        heir.Volume = Volume;
        heir.Pitch = Pitch;
        heir.Priority = Priority;
        heir.Voices = std::move(Voices);
        // The voices did not pass through `Begin`, so the heir has to be listed by hand.
        Sounding.push_back(&heir);
        heir.StartRoutine(DestroyAfterSound(heir));
    }
    // Also takes this source out of `Sounding`, which holds raw pointers and must not keep one to
    // a source that is going away.
    Stop();
}

void AudioSource::Play() {
    StartMain(std::nullopt);
}

void AudioSource::PlayDelayed(float seconds) {
    StartMain(Audio::Clock() + seconds);
}

void AudioSource::PlayScheduled(double time) {
    StartMain(time);
}

void AudioSource::StartMain(std::optional<double> time) {
    // At most one voice is not a one-shot. One-shots play on when it is replaced.
    std::erase_if(Voices, [](const Voice& voice) { return !voice.IsOneShot; });
    Paused = false;
    Begin({.Clip = Clip,
           .Position = std::exchange(NextStart, 0),
           .Since = time.value_or(Audio::Clock()),
           .IsScheduled = time.has_value()});
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    Begin({.Clip = std::move(clip), .IsOneShot = true, .Scale = volumeScale, .Since = Audio::Clock()});
}

void AudioSource::PlayClipAtPoint(AudioClipPtr clip, Vector3 position, float volume) {
    SceneObject& object = SceneObject::Create("SoundAtPoint");
    object.SetPosition(position);
    auto& source = object.Add<AudioSource>();
    source.SpatialBlend = 1;
    source.PlayOneShot(std::move(clip), volume);
    source.StartRoutine(DestroyAfterSound(source));
}

void AudioSource::Begin(Voice voice) {
    // Turning away empty clips here keeps the later remainders by the clip's length from dividing
    // by zero.
    if (!voice.Clip || voice.Clip->Shape().Frames == 0 || !IsEnabled() || !Owner().IsActiveInScene())
        return;
    Audio::Prepare(voice.Clip, true);
    Cue(voice, voice.Since);
    Voices.push_back(std::move(voice));
    // A source listed twice would send its orders twice.
    if (std::ranges::find(Sounding, this) == Sounding.end())
        Sounding.push_back(this);
}

void AudioSource::Cue(Voice& voice, double time) {
    static std::uint64_t lastId = 0;
    voice.Id = ++lastId;
    // The later time wins. A voice due at 12 s that is resumed at 10 s still starts at 12, while
    // one last advanced at 8 s goes on from 10, so the pause does not count as playing time.
    voice.CueTime = voice.Since = std::max(voice.Since, time);
    voice.CuePosition = voice.Position;
}

void AudioSource::Stop() {
    Voices.clear();
    Paused = false;
    LastDistance.reset();
    std::erase(Sounding, this);
}

void AudioSource::Pause() {
    // A source at rest does not become paused: `PlayOneShot` leaves the flag alone, so its clip
    // would stay silent.
    Paused = IsBusy();
}

void AudioSource::UnPause() {
    if (std::exchange(Paused, false))
        for (Voice& voice : Voices)
            Cue(voice, Audio::Clock());
}

bool AudioSource::IsBusy() const {
    return std::ranges::any_of(Voices, [](const Voice& voice) { return !voice.HasEnded; });
}

// Index of the voice that is not a one-shot, or -1 when there is none or it has ended and only
// lingers for the output.
int AudioSource::MainVoice() const {
    const auto found = std::ranges::find(Voices, false, &Voice::IsOneShot);
    return found == Voices.end() || found->HasEnded ? -1 : int(found - Voices.begin());
}

float AudioSource::PlayPosition() const {
    const int index = MainVoice();
    return index < 0 ? NextStart : float(Voices[index].Position);
}

void AudioSource::SetPlayPosition(float seconds) {
    // Negative, infinite and NaN positions all become 0.
    seconds = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0;
    if (const int index = MainVoice(); index >= 0) {
        Voices[index].Position = seconds;
        Cue(Voices[index], Audio::Clock());
    } else {
        NextStart = seconds;
    }
}

void AudioSource::GetOutputData(std::span<float> samples, int channel) const {
    std::ranges::fill(samples, 0);
    for (const Voice& voice : Voices) {
        if (Paused || voice.HasEnded)
            continue;
        const auto [frames, rate, channels] = voice.Clip->Shape();
        const std::span data = voice.Clip->Samples();
        // A live clip is followed at its writing head, so that the measure never lags or overtakes it.
        auto frame = voice.Clip->IsLive() ? voice.Clip->Appended() : std::int64_t(voice.Position * rate);
        // The window ends at the current position: 256 samples at frame 1000 cover frames 744 to
        // 999. What lies before the start stays silent unless the voice loops.
        frame -= std::ssize(samples);
        for (float& sample : samples) {
            if (frame >= 0 || Loops(voice)) {
                // The double remainder brings negative frames into range: -3 in a clip of 100
                // becomes 97. The clamp lets a mono clip answer for either channel.
                const auto index = (frame % frames + frames) % frames * channels + std::clamp(channel, 0, channels - 1);
                sample += data[index] * Volume * voice.Scale / INT16_MAX;
            }
            ++frame;
        }
    }
}

void AudioSource::Advance(double now) {
    if (Paused)
        return;
    for (Voice& voice : Voices) {
        // A voice scheduled for later stays where it is until its time has come.
        if (now <= voice.Since)
            continue;
        // An ended voice runs on at normal speed whatever the pitch, so that its grace time is
        // counted in clock seconds.
        voice.Position += (now - std::exchange(voice.Since, now)) * (voice.HasEnded ? 1 : std::max(Pitch, 0.f));
        if (Loops(voice))
            voice.Position = std::fmod(voice.Position, double(voice.Clip->Shape().Frames) / voice.Clip->Shape().Rate);
        else
            voice.HasEnded = voice.Position >= voice.Clip->Length();
    }
    std::erase_if(Voices, [](const Voice& voice) { return voice.Position >= voice.Clip->Length() + OutputLag; });
}

void AudioSource::Describe(std::vector<VoiceOrder>& orders, float realDelta) {
    float gain = Clamp01(Volume) * (Group ? Group->Gain() : 1);
    float pitch = std::max(Pitch, 0.f);
    float pan = 0;
    if (const AudioListener* listener = AudioListener::Current(); listener && SpatialBlend > 0) {
        const Vector3 offset = Owner().Position() - listener->Owner().Position();
        const float distance = glm::length(offset);
        const float sideways = glm::dot(offset, listener->Owner().Rotation() * Axis::Right);
        gain *= 1 - SpatialBlend * InverseLerp(MinDistance, MaxDistance, distance);
        // The floor of the divisor avoids a division by zero and draws sounds close to the
        // listener towards the middle.
        pan = SpatialBlend * PanWidth * sideways / std::max({distance, MinDistance, 1.f});

        // With no earlier distance the change is 0, so the first frame bends no pitch.
        const float receded = distance - std::exchange(LastDistance, distance).value_or(distance);
        // The strict comparison also fails for a frame of zero length, which keeps `realDelta`
        // from dividing by zero. At full blend and a Doppler level of 1, receding at 17 units a
        // second divides the pitch by 1.05.
        if (std::abs(receded) < JumpSpeed * realDelta)
            pitch /= 1 + SpatialBlend * DopplerLevel * receded / realDelta / SpeedOfSound;
    }

    for (const Voice& voice : Voices) {
        // Written as a negation so that a NaN gain is dropped too.
        if (Paused || voice.Clip->IsLive() || !(gain > 0) || !std::isfinite(pitch + pan))
            continue;
        const float level = gain * voice.Scale;
        // An output that meets a new voice a moment late must not miss its attack.
        const bool fromCue = !voice.IsScheduled && !voice.HasEnded && voice.Since - voice.CueTime < OutputLag / 2;
        // Panning only lowers the far side: a pan of 0.6 gives 0.4 of the level on the left and
        // all of it on the right.
        orders.push_back(
            {.Id = voice.Id,
             .Clip = voice.Clip,
             .Position = fromCue ? voice.CuePosition : voice.Position,
             .At = voice.IsScheduled ? std::optional(std::llround(voice.Since * Audio::Rate)) : std::nullopt,
             .Pitch = pitch,
             .Gain = {level * std::min(1 - pan, 1.f), level * std::min(1 + pan, 1.f)},
             .Loop = Loops(voice),
             .Priority = Priority});
    }
}
