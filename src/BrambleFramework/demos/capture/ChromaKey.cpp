/*
 * Takes each picture in turn, swaps the key colour in a copy of its pixels, and writes that copy
 * as a PNG named after the picture. CutOut changes the copy, not the texture.
 */
#include "BrambleFramework/demos/capture/ChromaKey.h"

#include "BrambleFramework/demos/capture/WritePng.h"
#include "BrambleFramework/logging/LogWrap.h"

#include <filesystem>

void ChromaKey::Activate() const {
    LogWrap log(LogCat::Bramble);
    log.AppendLine("Editing chroma keys");
    for (const auto& [name, picture] : Textures) {
        if (!picture || picture->Pixels().Pixels.empty())
            return LogWrap::LogErrorFormat("The texture {0} has no pixels to read", name);
        Image image = picture->Pixels();
        const int replaced = CutOut(image);

        // A folder that cannot be made shows as a file that cannot be written.
        std::error_code ignored;
        std::filesystem::create_directories(Dir, ignored);
        const std::string path = std::filesystem::absolute(Dir, ignored) / (name + ".png");
        // WritePng has logged the reason. Files written for earlier pictures stay.
        if (!WritePng(image, path))
            return;
        log.AppendLineFormat(" Replaced {0} pixels, wrote file to {1}", replaced, path);
    }
    log.Output();
}

int ChromaKey::CutOut(Image& image) const {
    int replaced = 0;
    for (Color32& pixel : image.Pixels) {
        // The match is exact, with no tolerance: under the default key a pixel of 0, 177, 65 stays
        // as it is.
        if (pixel.R == Key.R && pixel.G == Key.G && pixel.B == Key.B) {
            pixel = Alpha;
            ++replaced;
        }
    }
    return replaced;
}
