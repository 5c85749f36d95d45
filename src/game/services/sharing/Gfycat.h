#pragma once

#include "engine/routines/Routine.h"
#include "game/services/sharing/ImageHost.h"

/// The client of a spare image host, that of the settings under "spareUpload". The game does not use it.
class Gfycat : public ImageHost<Gfycat> {
public:
    static constexpr const char* Name = "Gfycat";

    /// Asks for a name and drops the file under it. Only `imagePath` is used, and no link is made.
    static Routine Upload(std::string imagePath, std::string mime, std::string title, std::string tags,
                          OnUploaded onComplete);
};
