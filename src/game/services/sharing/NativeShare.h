#pragma once

#include <string>

/// The way to the device's own share chooser.
class NativeShare {
public:
    static constexpr const char* MimeGif = "image/gif";

    /// `imagePath` and `mime` may be empty. The editor only opens `url`.
    static void Share(std::string shareText, std::string imagePath, std::string mime, std::string url,
                      std::string subject);
};
