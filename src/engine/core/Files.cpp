#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(written);
        else if (errno != EINTR)
            return LastError();
    }
    return {};
}

/// Opens `path`, writes `content` and closes it once the disk has everything.
std::error_code WriteAndSync(const std::filesystem::path& path, int flags, std::string_view content) {
    const int file = open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (file < 0)
        return LastError();
    std::error_code error = WriteAll(file, content);
    if (!error && fsync(file) != 0)
        error = LastError();
    if (close(file) != 0 && !error)
        error = LastError();
    return error;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    std::string content;
    std::array<char, 16384> block;
    ssize_t count = 0;
    while ((count = read(file, block.data(), block.size())) > 0 || (count < 0 && errno == EINTR))
        if (count > 0)
            content.append(block.data(), count);
    close(file);
    return count == 0 ? std::optional(std::move(content)) : std::nullopt;
}

WriteError WriteFile(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path draft = path.string() + ".new";
    if (const std::error_code error = WriteAndSync(draft, O_WRONLY | O_CREAT | O_TRUNC, content)) {
        unlink(draft.c_str());
        return {error, draft};
    }
    std::error_code error;
    std::filesystem::rename(draft, path, error);
    if (error) {
        unlink(draft.c_str());
        return {error, path};
    }
    // The rename is an entry of the folder, and lasts only once that is on the disk too.
    const std::filesystem::path folder = absolute(path).parent_path();
    if ((error = WriteAndSync(folder, O_RDONLY | O_DIRECTORY, {})))
        return {error, folder};
    return {};
}
