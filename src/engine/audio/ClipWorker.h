#pragma once

#include "engine/audio/AudioClip.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

/// A thread that works out the samples of clips, so that no frame has to.
class ClipWorker {
public:
    /// An urgent clip goes before all that are waiting.
    void Queue(const AudioClipPtr& clip, bool urgent);

private:
    void Run(std::stop_token stop);

    std::mutex Lock;
    std::condition_variable_any Arrived;
    std::deque<std::weak_ptr<AudioClip>> Waiting;
    std::jthread Thread{[this](std::stop_token stop) { Run(stop); }};
};
