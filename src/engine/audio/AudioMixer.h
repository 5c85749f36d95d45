#pragma once

#include "engine/resources/Asset.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct AudioMixerGroup;
class AudioMixer;
using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;
using AudioMixerPtr = std::shared_ptr<AudioMixer>;

/// One level that the sources routed to it share.
struct AudioMixerGroup {
    std::string Name;
    float Decibels = 0;
    AudioMixerGroupPtr Parent;

    /// The factor of this group and of all above it.
    float Gain() const;
};

/// Groups under one master level. A level can be exposed, to be set by name.
class AudioMixer : public Asset {
public:
    const AudioMixerGroupPtr Master = std::make_shared<AudioMixerGroup>(AudioMixerGroup{.Name = "Master"});

    AudioMixerGroupPtr AddGroup(std::string name, float decibels = 0) const;
    void Expose(std::string parameter, AudioMixerGroupPtr group);

    /// Sets an exposed level in decibels; false when there is none of that name.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    std::map<std::string, AudioMixerGroupPtr, std::less<>> Exposed;
};
