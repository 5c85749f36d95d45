/*
 * Encodes images in memory by letting stb write into a string.
 */
#include "engine/render/ImageFile.h"

#include <stb_image_write.h>

namespace {

constexpr int Channels = sizeof(Color32);

// stb may call this many times for one file, so each piece is added to the end; `file` is the
// string given along with the callback.
void Append(void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

} // namespace

std::string EncodePng(const Image& image) {
    std::string file;
    if (!image.Pixels.empty())
        stbi_write_png_to_func(Append, &file, image.Width, image.Height, Channels, image.Pixels.data(), 0);
    return file;
}

std::string EncodeJpg(const Image& image, int quality) {
    std::string file;
    if (!image.Pixels.empty())
        stbi_write_jpg_to_func(Append, &file, image.Width, image.Height, Channels, image.Pixels.data(), quality);
    return file;
}
