#include "engine/core/Files.h"

#include "engine/core/Console.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <limits>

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

/// After a failed open: whether there is simply no such file.
bool IsMissing() {
    return errno == ENOENT || errno == ENOTDIR;
}

std::string TooLarge(std::size_t maxBytes) {
    return fmt::format("it holds more than the {} bytes that a file may", maxBytes);
}

/// Why an opened file is not read at all, or nothing.
std::string Refusal(int file, std::size_t maxBytes) {
    struct stat status {};
    if (fstat(file, &status) != 0)
        return LastError().message();
    if (S_ISDIR(status.st_mode))
        return "it is a folder, not a file";
    if (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode))
        return "it is a pipe or socket, not a file";
    if (!S_ISREG(status.st_mode))
        return "it is a device, not a file";
    if (std::uintmax_t(status.st_size) > maxBytes)
        return TooLarge(maxBytes);
    return {};
}

} // namespace

std::string FileRefusal(const std::filesystem::path& path, std::size_t maxBytes) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return IsMissing() ? "" : LastError().message();
    std::string problem = Refusal(file, maxBytes);
    close(file);
    return problem;
}

FileText ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer that may never come.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return {.Problem = IsMissing() ? "" : LastError().message()};
    const std::string problem = Refusal(file, maxBytes);
    if (!problem.empty()) {
        close(file);
        return {.Problem = problem};
    }

    // The size that fstat gave may be wrong or change, so the read itself stops one byte past the bound.
    std::string content;
    std::array<char, 16384> block;
    ssize_t count = 0;
    while (content.size() <= maxBytes &&
           ((count = read(file, block.data(), std::min(block.size(), maxBytes + 1 - content.size()))) > 0 ||
            (count < 0 && errno == EINTR)))
        if (count > 0)
            content.append(block.data(), count);
    const std::error_code error = count < 0 ? LastError() : std::error_code();
    close(file);
    if (content.size() > maxBytes)
        return {.Problem = TooLarge(maxBytes)};
    if (error)
        return {.Problem = error.message()};
    return {.Text = std::move(content)};
}

std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
    std::filesystem::path aside;
    std::error_code ignored;
    int number = 0;
    do
        aside = fmt::format("{}.unreadable-{}", path.string(), ++number);
    while (exists(symlink_status(aside, ignored)));
    return aside;
}

std::filesystem::path AsideNameFor(const std::filesystem::path& path, std::string_view content) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        const std::filesystem::path aside = fmt::format("{}.unreadable-{}", path.string(), number);
        const std::filesystem::file_status status = symlink_status(aside, ignored);
        if (!exists(status))
            return aside;
        if (is_regular_file(status) && file_size(aside, ignored) == content.size() &&
            ReadRegularFile(aside, content.size()).Text == content)
            return aside;
    }
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileText read = ReadRegularFile(path, maxBytes);
    if (!read.Problem.empty())
        Console::Warning(fmt::format("Could not read {}: {}", path.string(), read.Problem));
    return std::move(read.Text);
}

std::string AppendFile(const std::filesystem::path& path, std::string_view content) {
    // A pipe that no one reads refuses at once rather than waiting for a reader.
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (file < 0)
        return errno == ENXIO ? "it is a pipe that nothing reads, not a file" : LastError().message();
    std::string problem = Refusal(file, std::numeric_limits<std::size_t>::max());
    if (problem.empty())
        if (const std::error_code error = WriteAll(file, content))
            problem = error.message();
    close(file);
    return problem;
}

WriteError WriteFile(const std::filesystem::path& path, std::string_view content,
                     const std::function<void()>& renamed) {
    const std::filesystem::path draft = path.string() + ".new";
    // Whatever stands in the draft's place goes first: writing through a link or pipe left there could wait without end
    // or pour the content into a device, and the rename would then put that link in the file's place.
    unlink(draft.c_str());
    if (const std::error_code error =
            WriteAndSync(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, content)) {
        unlink(draft.c_str());
        return {error, draft};
    }
    std::error_code error;
    std::filesystem::rename(draft, path, error);
    if (error) {
        unlink(draft.c_str());
        return {error, path};
    }
    if (renamed)
        renamed();
    // The rename is an entry of the folder, and lasts only once that is on the disk too.
    const std::filesystem::path folder = absolute(path).parent_path();
    if ((error = WriteAndSync(folder, O_RDONLY | O_DIRECTORY, {})))
        return {error, folder};
    return {};
}
