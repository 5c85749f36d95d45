#pragma once

#include "engine/render/Image.h"

struct GifFileType;

/// Builds an animated GIF89a in memory, each frame with a palette of its own. Alpha is ignored.
class GifEncoder {
public:
    /// A `loopCount` of 0 repeats for ever. Palettes are learnt from every `sampleStep`-th pixel.
    GifEncoder(int loopCount, int sampleStep);
    GifEncoder(const GifEncoder&) = delete;
    ~GifEncoder() { Close(); }

    /// The first frame sets the size; a later one of another size fails the whole file.
    void AddFrame(const Image& frame, int delayMilliseconds);
    /// The bytes of the file; none if it has no frame or anything went wrong.
    std::vector<std::uint8_t> Finish();

private:
    bool PutHeader(const Image& first);
    bool PutDelay(int milliseconds);
    bool PutPicture(const Image& frame);
    void Close();

    int LoopCount;
    int SampleStep;
    std::vector<std::uint8_t> Output;
    GifFileType* File = nullptr; ///< Open from the first frame on.
    bool Failed = false;
};
