#pragma once

#include "BrambleFramework/util/System.h"
#include "engine/render/ImageFile.h"

/// Whether the file was written; a failure is logged.
inline bool WritePng(const Image& image, const std::string& path) {
    const std::string png = EncodePng(image);
    return Util::WriteBinaryFile({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, path).has_value();
}
