/*
 * Turns an item into one link, its file before its web address, and opens that on the main thread;
 * an item that yields no link ends in a warning instead.
 */
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/MainThread.h"
#include "platform/Faults.h"
#include "platform/sharing/ShareChooser.h"

#include <fmt/format.h>

#include <cctype>

namespace {

std::string FileLink(const std::filesystem::path& file) {
    std::string link = "file://";
    for (const unsigned char byte : absolute(file).string()) {
        // The bound on the byte comes first since `isalnum` depends on the locale. A space becomes
        // %20 and a UTF-8 "é" becomes %C3%A9, while slashes stay.
        const bool plain =
            byte < 0x80 && (std::isalnum(byte) || std::string_view("/-._~").find(char(byte)) != std::string_view::npos);
        link += plain ? std::string(1, char(byte)) : fmt::format("%{:02X}", byte);
    }
    return link;
}

/// Empty when there is neither a file nor a web link.
std::string LinkFor(const ShareItem& item) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    if (std::error_code ignored; is_regular_file(item.File, ignored))
        return FileLink(item.File);
    return item.Link.starts_with("https://") || item.Link.starts_with("http://") ? item.Link : "";
}

class LocalShareChooser final : public ShareChooser {
public:
    void Share(ShareItem item) override {
        MainThread::Post([item = std::move(item)] {
            const std::string link = LinkFor(item);
            if (link.empty() || Faults::Has(Fault::Sharing))
                return Console::Warning("Nothing could be shared.");
            OnShared.Fire(item);
            Application::OpenLink(link);
        });
    }
};

} // namespace

std::unique_ptr<ShareChooser> ShareChooser::MakeLocal() {
    return std::make_unique<LocalShareChooser>();
}
