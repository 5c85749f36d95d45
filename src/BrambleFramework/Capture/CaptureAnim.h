#pragma once

#include "BrambleFramework/Capture/Capture.h"
#include "BrambleFramework/Capture/ICapture.h"

class GifWorker;

/// Records a series of frames in game time and, when asked, writes them as a looping GIF in the background.
/// Without a window a recording takes its time but draws nothing, unless the setting "capture.headless" is on.
class CaptureAnim : public Capture, public ICapture {
public:
    int Count = 30;             ///< Frames a recording.
    float FirstInterval = 0.2f; ///< Seconds that the first frame shows.
    float Interval = 0.1f;      ///< Seconds between two grabs, and that each later frame shows.
    int Quality = 50;           ///< The colours are learnt from every so-manyth pixel: 1 is finest, 100 fastest.

    CaptureAnim();
    ~CaptureAnim() override;

    /// Discards the last recording, and grabs the first frame of a new one at once.
    void Activate() override;
    void Deactivate() override;
    /// A write in progress is stopped first, so the frames may stay a little longer. Does nothing while inactive.
    void Clear() override;
    /// Writes the GIF as soon as the recording is complete, unless it is written or being written.
    void SaveToGif();

    void SetQuality(int quality);
    float GetFirstInterval() const { return FirstInterval; }
    float GetInterval() const { return Interval; }

    /// `Count` slots, empty until they are grabbed; no slots at all without a recording.
    const std::vector<TexturePtr>& Textures() const { return Frames; }
    /// From `SaveToGif` until the write has ended, in whichever way.
    bool IsRendering() const;
    /// Of the write; it is 1 only when `FilePath` is there.
    float Progress() const;
    /// Of the GIF of this recording, once it is written.
    std::optional<std::string> FilePath() const;
    static std::string FilePathNoExt() { return GetSavePath(); }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine RunGrab();
    Routine ClearCor();
    Routine SaveToGifCor();
    void Interrupt();

    std::vector<TexturePtr> Frames;
    bool SaveIsWaiting = false; ///< For the recording to end.
    std::unique_ptr<GifWorker> RenderThread;
};
