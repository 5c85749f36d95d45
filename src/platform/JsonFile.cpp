/*
 * Turns JSON into text and list files into checked lists. ReadJsonList keeps the entries that its
 * caller's test takes and, when something had to go, puts the shortened list back through
 * WriteJson. A missing file is an empty list, without a warning.
 */
#include "platform/JsonFile.h"

#include "engine/core/Console.h"
#include "engine/core/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

std::string JsonText(const Json& json, int indent) {
    // The library's default handler would throw on a byte that is not UTF-8.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json ReadJsonList(const std::filesystem::path& path, std::size_t maxBytes, int maxDepth,
                  const std::function<bool(const Json& entry)>& fits) {
    Json list;
    const BoundedJson read = ReadBoundedJson(path, {maxBytes, {JsonShape::Outer::List, maxDepth}}, list);
    if (read.IsMissing)
        return Json::array();
    std::error_code error;
    // Links are not followed here, so one that cannot be read is left alone too, not overwritten
    // with an empty list.
    if (read.IsUnreadable && !is_regular_file(symlink_status(path, error))) {
        Console::Warning(fmt::format("Could not read {}: {}", path.string(), read.Problem));
        return Json::array();
    }

    Json kept = Json::array();
    bool dropped = false;
    // The conditional makes a temporary that lasts for the whole loop, so entries may be moved out
    // of it. Anything but an array counts as no entries.
    for (Json& entry : list.is_array() ? list : Json::array()) {
        if (fits(entry))
            kept.push_back(std::move(entry));
        else
            dropped = true;
    }
    if (read.IsRefused() || dropped) {
        Console::Warning(fmt::format("{} is cut down to the {} entries that the game can use, as {}", path.string(),
                                     kept.size(), read.IsRefused() ? read.Problem : "it held other values"));
        WriteJson(path, kept);
    }
    return kept;
}

bool WriteJson(const std::filesystem::path& path, const Json& json) {
    std::error_code error;
    create_directories(path.parent_path(), error);
    WriteError failure{error, path.parent_path()};
    if (!failure)
        failure = WriteFile(path, JsonText(json, 2) + "\n");
    if (failure)
        Console::Warning(fmt::format("Could not write {}: {}", failure.File.string(), failure.Code.message()));
    return !failure;
}
