/*
 * Keeps levels in decibels and turns them into factors only when `Gain` is asked, so a level set
 * by name also reaches the groups below it.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

float AudioMixerGroup::Gain() const {
    // Factors multiply up the chain: -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01.
    return std::pow(10.f, Decibels / 20) * (Parent ? Parent->Gain() : 1);
}

AudioMixerGroupPtr AudioMixer::AddGroup(std::string name, float decibels) const {
    return std::make_shared<AudioMixerGroup>(AudioMixerGroup{std::move(name), decibels, Master});
}

void AudioMixer::Expose(std::string parameter, AudioMixerGroupPtr group) {
    Exposed[std::move(parameter)] = std::move(group);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto found = Exposed.find(parameter);
    if (found == Exposed.end())
        return false;
    found->second->Decibels = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto found = Exposed.find(parameter);
    return found == Exposed.end() ? std::nullopt : std::optional(found->second->Decibels);
}
