#pragma once

#include "engine/core/Event.h"
#include "platform/Service.h"

#include <filesystem>
#include <string>

/// What the player wants to pass on.
struct ShareItem {
    std::string Title; ///< Of the chooser.
    std::string Text;
    std::string Link;
    std::filesystem::path File; ///< May be empty.
    std::string MimeType;

    /// What the receiving application gets as the message.
    std::string Message() const { return Text + " " + Link; }
};

/// Lets the player choose where to pass something on to. It reports nothing back.
class ShareChooser : public Service<ShareChooser> {
public:
    /// Fired for each item that the local chooser takes, also without a window.
    static inline Event<ShareItem> OnShared;

    /// Opens the file, or without one the link, with the desktop's own handler.
    static std::unique_ptr<ShareChooser> MakeLocal();

    virtual void Share(ShareItem item) = 0;
};
