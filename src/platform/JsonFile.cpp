#include "platform/JsonFile.h"

#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/OrderedJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

/// Deeper than any list that the game writes, and shallow enough for the recursion of writing it back.
constexpr int MaxDepth = 8;

} // namespace

std::string JsonText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json ReadJsonList(const std::filesystem::path& path) {
    const std::string text = ReadFile(path).value_or("");
    if (JsonDepth(text) > MaxDepth)
        return Json::array();
    const Json json = ParseOrderedJson(text);
    return json.is_array() ? json : Json::array();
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
