#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Why a file could not be replaced, and where: in the draft written beside it, the file itself or its folder.
struct WriteError {
    std::error_code Code;
    std::filesystem::path File; ///< Where it failed; it means nothing while `Code` is clear.

    explicit operator bool() const { return bool(Code); }
};

/// Replaces a file by write, sync and rename: a full disk or a kill leaves the old content or the new one whole. The
/// draft is the file's name followed by ".new".
[[nodiscard]] WriteError WriteFile(const std::filesystem::path& path, std::string_view content);
