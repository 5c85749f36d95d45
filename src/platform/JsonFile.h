#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

/// Keeps its members in the order in which they were added.
using Json = nlohmann::ordered_json;

/// On one line unless indented. Bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& json, int indent = -1);

/// The list that a file holds; an empty one when the file is missing, holds anything else, or nests more than a few
/// levels deep.
Json ReadJsonList(const std::filesystem::path& path);

/// Makes the file's folder if need be. A failure is logged as a warning.
bool WriteJson(const std::filesystem::path& path, const Json& json);
