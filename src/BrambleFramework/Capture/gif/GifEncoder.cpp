#include "BrambleFramework/Capture/gif/GifEncoder.h"

#include "BrambleFramework/Capture/gif/NeuQuant.h"

#include <gif_lib.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

constexpr int BitsPerIndex = 8;
/// The format's name for the block that holds the loop count.
constexpr std::string_view LoopBlockName = "NETSCAPE2.0";

int Append(GifFileType* file, const GifByteType* bytes, int count) {
    auto& output = *static_cast<std::vector<std::uint8_t>*>(file->UserData);
    output.insert(output.end(), bytes, bytes + count);
    return count;
}

} // namespace

GifEncoder::GifEncoder(int loopCount, int sampleStep) : LoopCount(loopCount), SampleStep(sampleStep) {}

void GifEncoder::AddFrame(const Image& frame, int delayMilliseconds) {
    Failed = Failed || frame.Pixels.empty() || (!File && !PutHeader(frame)) || !PutDelay(delayMilliseconds) ||
             !PutPicture(frame);
}

std::vector<std::uint8_t> GifEncoder::Finish() {
    Close();
    if (Failed)
        Output.clear();
    return std::move(Output);
}

bool GifEncoder::PutHeader(const Image& first) {
    File = EGifOpen(&Output, Append, nullptr);
    if (!File)
        return false;
    EGifSetGifVersion(File, true);
    const GifByteType loops[] = {1, GifByteType(LoopCount), GifByteType(LoopCount >> 8)};
    return EGifPutScreenDesc(File, first.Width, first.Height, BitsPerIndex, 0, nullptr) &&
           EGifPutExtensionLeader(File, APPLICATION_EXT_FUNC_CODE) &&
           EGifPutExtensionBlock(File, int(LoopBlockName.size()), LoopBlockName.data()) &&
           EGifPutExtensionBlock(File, sizeof loops, loops) && EGifPutExtensionTrailer(File);
}

bool GifEncoder::PutDelay(int milliseconds) {
    const GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, (milliseconds + 5) / 10, NO_TRANSPARENT_COLOR};
    GifByteType block[4];
    const int length = int(EGifGCBToExtension(&control, block));
    return EGifPutExtension(File, GRAPHICS_EXT_FUNC_CODE, length, block);
}

bool GifEncoder::PutPicture(const Image& frame) {
    if (frame.Width != File->SWidth || frame.Height != File->SHeight)
        return false;
    const NeuQuant network(frame.Pixels, SampleStep);
    std::array<GifColorType, NeuQuant::Size> colors;
    std::ranges::transform(network.Palette(), colors.begin(), [](Color32 c) { return GifColorType{c.R, c.G, c.B}; });
    const ColorMapObject palette{NeuQuant::Size, BitsPerIndex, false, colors.data()};
    std::vector<std::uint8_t> indices = network.Map(frame.Pixels);
    return EGifPutImageDesc(File, 0, 0, frame.Width, frame.Height, false, &palette) &&
           EGifPutLine(File, indices.data(), int(indices.size()));
}

void GifEncoder::Close() {
    if (File && !EGifCloseFile(std::exchange(File, nullptr), nullptr))
        Failed = true;
}
