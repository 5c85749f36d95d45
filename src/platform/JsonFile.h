#pragma once

#include "engine/core/BoundedJson.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <string>

/// Keeps its members in the order in which they were added.
using Json = nlohmann::ordered_json;

/// On one line unless indented. Bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& json, int indent = -1);

/// The entries that `fits` takes of a list file of at most `maxBytes`, nesting at most `maxDepth` deep. A file that
/// held anything else, or was refused, is cut down on the disk to what was kept, with a warning, so that no later start
/// pays for it again; a folder, pipe or device in its place is named in a warning and left alone.
Json ReadJsonList(const std::filesystem::path& path, std::size_t maxBytes, int maxDepth,
                  const std::function<bool(const Json& entry)>& fits);

/// Makes the file's folder if need be. A failure is logged as a warning.
bool WriteJson(const std::filesystem::path& path, const Json& json);
