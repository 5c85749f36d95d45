#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file by write, sync and rename: a full disk or a kill leaves the old content or the new one whole.
[[nodiscard]] std::error_code WriteFile(const std::filesystem::path& path, std::string_view content);
