/*
 * Makes the samples of clips on demand and shares them between threads. `Progress` guards `Data`:
 * whoever moves it from Unmade to Making fills the data alone, and the others wait or get nothing
 * until it is Ready. `Forget` claims the clip in the same way before it frees the data. Live clips
 * are Ready from the start and are filled by `Append`.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

AudioClip::AudioClip(std::string name, Layout layout, Recipe recipe)
    : ClipName(std::move(name)), Size(layout), Synthesise(std::move(recipe)) {
    if (IsLive()) {
        Data.resize(Size.Frames * Size.Channels);
        Progress = State::Ready;
    }
}

AudioClipPtr AudioClip::Make(std::string name, Layout layout, Recipe recipe) {
    auto clip = std::make_shared<AudioClip>(std::move(name), layout, std::move(recipe));
    Audio::Prepare(clip, false);
    return clip;
}

void AudioClip::WorkOut() {
    if (State unmade = State::Unmade; Progress.compare_exchange_strong(unmade, State::Making)) {
        std::vector<float> samples = Synthesise();
        // A recipe that gives too few samples is padded with silence, and one that gives too many
        // is cut.
        samples.resize(Size.Frames * Size.Channels);
        Data.resize(samples.size());
        std::ranges::transform(samples, Data.begin(), [](float sample) {
            return std::int16_t(std::lrint(std::clamp(sample, -1.f, 1.f) * INT16_MAX));
        });
        Progress = State::Ready;
        Progress.notify_all();
    }
}

std::span<const std::int16_t> AudioClip::Samples() {
    WorkOut();
    Progress.wait(State::Making);
    return Data;
}

void AudioClip::Forget() {
    // Claimed first, so that a worker that comes to make it meanwhile waits and then makes it afresh.
    if (State ready = State::Ready; IsLive() || !Progress.compare_exchange_strong(ready, State::Making))
        return;
    // The swap gives the memory back, which clear() would keep.
    std::vector<std::int16_t>().swap(Data);
    Progress = State::Unmade;
    Progress.notify_all();
}

std::span<const std::int16_t> AudioClip::SamplesIfReady() const {
    return Progress == State::Ready ? std::span(Data) : std::span<const std::int16_t>();
}

void AudioClip::Append(std::span<const std::int16_t> samples) {
    // The count runs on and only the index wraps: in a clip of 48000 samples, the write at count
    // 48000 lands on index 0.
    for (const std::int16_t sample : samples)
        Data[Written++ % Data.size()] = sample;
}
