#pragma once

#include "engine/audio/AudioClip.h"

/// The sound output and its clock. Without a device the clock and all play positions follow the frames, and no
/// sample is worked out.
class Audio {
public:
    static constexpr int Rate = 48000; ///< Output frames a second.

    /// Seconds of sound put out so far.
    static double Clock();

    /// Without a device: from now on every frame renders its stretch of the mix, for `TakeRecording`.
    static void Record();
    /// The interleaved left and right samples rendered since the last call.
    static std::vector<float> TakeRecording();

    /// Has the samples of `clip` worked out in the background, if there is a device to hear them on.
    static void Prepare(const AudioClipPtr& clip, bool urgent);
    /// Frees the samples of `clip` if no voice plays it and the output has let go of it; they are worked out again
    /// when it is next played or prepared. Returns whether it did.
    static bool Release(const AudioClipPtr& clip);

private:
    friend class Runtime;

    static void Open(bool wantDevice);
    static void Close();
    /// Hands what the frame asked for to the output, and moves the play positions on.
    static void EndFrame(float realDelta);
    static void SubmitOrders(float realDelta);
};
