#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Larger than any file the game writes or ships, so that only something that is no data file of ours is refused.
inline constexpr std::size_t MaxFileBytes = 64 << 20;

/// What reading a file found: its text, or why a file that is there could not be read.
struct FileText {
    std::optional<std::string> Text; ///< Empty when the file is missing or was refused.
    std::string Problem;             ///< Why the file was refused, as the end of a sentence; empty otherwise.
};

/// Reads a file only when it is a regular one of at most `maxBytes`. A device, pipe or folder in its place is refused
/// without waiting on it, and the reading stops one byte past `maxBytes`, whatever size the file claimed.
FileText ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes = MaxFileBytes);

/// Why `ReadRegularFile` would refuse a file, for a reader that opens it in its own way; empty when it would not, or
/// when there is no such file.
std::string FileRefusal(const std::filesystem::path& path, std::size_t maxBytes = MaxFileBytes);

/// Where a damaged file may be kept for whoever would mend it by hand: the first of `NAME.unreadable-1`, `-2` and so on
/// beside it that is free, so that no earlier casualty is replaced.
std::filesystem::path FreeAsideName(const std::filesystem::path& path);
/// The copy aside of `path` that already holds `content`, or else `FreeAsideName`: so that a damaged file that cannot
/// be mended is kept once, however many starts find it.
std::filesystem::path AsideNameFor(const std::filesystem::path& path, std::string_view content);

/// The whole content of a regular file, or nothing when it is missing or cannot be read. A file that is there but is
/// refused is named in one warning.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes = MaxFileBytes);

/// Adds `content` at the end of a regular file, which is made if it is missing. Anything else in its place is refused
/// without waiting on it. Says why it failed, as the end of a sentence; empty when it did not.
[[nodiscard]] std::string AppendFile(const std::filesystem::path& path, std::string_view content);

/// Why a file could not be replaced, and where: in the draft written beside it, the file itself or its folder.
struct WriteError {
    std::error_code Code;
    std::filesystem::path File; ///< Where it failed; it means nothing while `Code` is clear.

    explicit operator bool() const { return bool(Code); }
};

/// Replaces a file by write, sync and rename: a full disk or a kill leaves the old content or the new one whole. The
/// draft is the file's name followed by ".new". `renamed` runs as soon as the new content is in place, before the
/// folder's sync: from then on a kill leaves the new content, and only a power cut could undo it.
[[nodiscard]] WriteError WriteFile(const std::filesystem::path& path, std::string_view content,
                                   const std::function<void()>& renamed = {});
