#pragma once

#include "BrambleFramework/Capture/Capture.h"

/// A camera for thumbnails. Its settings are for whoever gathers them into an atlas.
class Thumb : public Capture {
public:
    static constexpr const char* DefaultDir = "Assets/BrambleFramework/Capture/Thumbnail/Thumbs/";

    std::string Dir = DefaultDir;
    std::vector<Ref<SceneObject>> Objects;
    int AtlasWidth = 1024;
    std::string AtlasName;

    TexturePtr CaptureScreen() { return GetScreen(); }
};
