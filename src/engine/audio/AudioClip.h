#pragma once

#include "engine/resources/Asset.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound. Its length is known at once; its samples are worked out on a worker, and only if they can be heard.
class AudioClip : public Asset {
public:
    struct Layout {
        int Frames = 0;
        int Rate = 48000; ///< Frames a second.
        int Channels = 1; ///< 1 or 2.
    };

    /// Gives the samples, -1 to 1 with the channels interleaved. It runs once, on any thread, and touches no scene.
    using Recipe = std::function<std::vector<float>()>;

    /// Without a recipe the clip is live: a microphone fills it, and it is measured but never heard.
    AudioClip(std::string name, Layout layout, Recipe recipe);
    /// Makes a clip and has it prepared in the background.
    static AudioClipPtr Make(std::string name, Layout layout, Recipe recipe);

    const std::string& Name() const { return ClipName; }
    const Layout& Shape() const { return Size; }
    /// In seconds.
    float Length() const { return float(Size.Frames) / float(Size.Rate); }
    bool IsLive() const { return !Synthesise; }

    /// Works out the samples, unless that has begun elsewhere.
    void WorkOut();
    /// The samples, worked out or waited for if need be.
    std::span<const std::int16_t> Samples();
    /// The samples, or none if they are not there yet. Never waits.
    std::span<const std::int16_t> SamplesIfReady() const;

    /// Frees the samples of a clip that is made, so that they are worked out again when next wanted. Only for a clip
    /// that no voice is reading: see `Audio::Release`.
    void Forget();

    /// Writes to a live clip, going round at its end.
    void Append(std::span<const std::int16_t> samples);
    /// How many frames were ever written to a live clip.
    std::int64_t Appended() const { return Written; }

private:
    enum class State { Unmade, Making, Ready };

    std::string ClipName;
    Layout Size;
    Recipe Synthesise;
    std::vector<std::int16_t> Data;
    std::atomic<State> Progress{State::Unmade};
    std::int64_t Written = 0;
};
