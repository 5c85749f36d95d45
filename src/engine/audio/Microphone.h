#pragma once

#include "engine/audio/AudioClip.h"

/// The default capture device. A headless run has none, unless SDL_AUDIODRIVER=disk feeds it from a file; each frame
/// then takes exactly its own length of that file.
class Microphone {
public:
    static std::vector<std::string> Devices();

    /// Opens the device and returns the live clip that it fills round and round; empty when it cannot be opened.
    static AudioClipPtr Start(int seconds, int rate);
    static void End();
    static bool IsRecording();
    /// The frame of the clip that is written next; 0 until the first sample arrives.
    static int Position();

private:
    friend class Audio;

    static void Poll(float realDelta);
};
