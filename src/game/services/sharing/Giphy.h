#pragma once

#include "engine/routines/Routine.h"
#include "game/services/sharing/ImageHost.h"

/// Uploads a GIF to the image host of the settings under "upload", and makes a page link of the reply.
class Giphy : public ImageHost<Giphy> {
public:
    static constexpr const char* Name = "Giphy";

    static std::string UserName();
    /// Calls `onComplete` on success only. Ends at once while another upload runs, or when there is no such file.
    static Routine Upload(std::string imagePath, std::string mime, std::string tags, OnUploaded onComplete);

private:
    static std::string KeyPrivate();
    static std::string UrlGiphy();
    static void ReadReply(const std::string& reply, const OnUploaded& onComplete);
};
