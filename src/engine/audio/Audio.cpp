/*
 * Drives the sound output once a frame. `EndFrame` polls the microphone, has the sounding sources
 * describe their voices to the mixer, and then moves those sources on by the clock. The clock is
 * the mixer's frame count, which the frame time pushes on when there is no device. `Open` must
 * come before `Record`, `TakeRecording` and `EndFrame`, which need the output to exist.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/SampleMixer.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Console.h"
#include "engine/core/WorkQueue.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Members are destroyed in reverse order, so the speakers and the worker are gone before the mixer
// that the speakers were given.
struct Output {
    SampleMixer Mixer;
    std::optional<WorkQueue<AudioClip>> Worker; ///< One thread works out the samples of clips.
    std::optional<SoundDevice> Speakers;
    std::optional<std::vector<float>> Recording;
    std::vector<VoiceOrder> Orders;
    double Elapsed = 0; ///< Seconds of frames, which the clock follows when there are no speakers.
};

std::optional<Output> Out;

void PassTimeWithoutDevice(float realDelta) {
    Out->Elapsed += realDelta;
    // Rounds the running total and not each frame, so no error builds up: at 144 frames a second
    // the first steps are 333, 334 and 333, which make 1000.
    const std::int64_t frames = std::llround(Out->Elapsed * Audio::Rate) - Out->Mixer.Frames();
    if (!Out->Recording) {
        Out->Mixer.Skip(frames);
        return;
    }
    // Waits for the ordered clips, since the mixer passes over a clip whose samples are not ready.
    for (const VoiceOrder& order : Out->Orders)
        order.Clip->Samples();
    Out->Recording->resize(Out->Recording->size() + 2 * frames);
    Out->Mixer.Render(std::span(*Out->Recording).last(2 * frames));
}

} // namespace

void Audio::Open(bool wantDevice) {
    Out.emplace();
    if (!wantDevice)
        return;
    if (Out->Speakers.emplace(Out->Mixer).IsOpen()) {
        Out->Worker.emplace(1);
    } else {
        Console::Warning("No sound device, so the game runs silently: " + Out->Speakers->Failure());
        Out->Speakers.reset();
    }
}

void Audio::Close() {
    Microphone::End();
    Out.reset();
}

double Audio::Clock() {
    return Out ? double(Out->Mixer.Frames()) / Rate : 0;
}

void Audio::Record() {
    Out->Recording.emplace();
}

std::vector<float> Audio::TakeRecording() {
    // Leaves an empty recording in place, so that recording goes on.
    return Out->Recording ? std::exchange(*Out->Recording, {}) : std::vector<float>();
}

void Audio::Prepare(const AudioClipPtr& clip, bool urgent) {
    if (Out && Out->Worker && clip->SamplesIfReady().empty())
        Out->Worker->Queue(clip, urgent);
}

bool Audio::Release(const AudioClipPtr& clip) {
    const auto voices = [&](const AudioSource* source) {
        return std::ranges::any_of(source->Voices, [&](const AudioSource::Voice& voice) { return voice.Clip == clip; });
    };
    // Paused voices count as well, since they stay in their source's list. The mixer may hold a
    // clip for a while after its last voice is gone.
    if (clip->IsLive() || clip->SamplesIfReady().empty() || (Out && Out->Mixer.Holds(*clip)) ||
        std::ranges::any_of(AudioSource::Sounding, voices))
        return false;
    clip->Forget();
    return true;
}

void Audio::EndFrame(float realDelta) {
    Microphone::Poll(realDelta);
    // The orders go in before time passes, so that a recorded frame already renders them.
    if (Out->Speakers || Out->Recording)
        SubmitOrders(realDelta);
    if (!Out->Speakers)
        PassTimeWithoutDevice(realDelta);

    const double now = Clock();
    for (AudioSource* source : AudioSource::Sounding)
        source->Advance(now);
    std::erase_if(AudioSource::Sounding, [](const AudioSource* source) { return source->Voices.empty(); });
}

void Audio::SubmitOrders(float realDelta) {
    Out->Orders.clear();
    for (AudioSource* source : AudioSource::Sounding)
        source->Describe(Out->Orders, realDelta);
    Out->Mixer.Submit(Out->Orders);
}
