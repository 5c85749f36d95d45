#include "platform/JsonFile.h"

#include "engine/core/Console.h"
#include "engine/core/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

std::string JsonText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json ReadJsonList(const std::filesystem::path& path) {
    const Json json = Json::parse(ReadFile(path).value_or(""), nullptr, false);
    return json.is_array() ? json : Json::array();
}

bool WriteJson(const std::filesystem::path& path, const Json& json) {
    std::error_code error;
    create_directories(path.parent_path(), error);
    if (!error)
        error = WriteFile(path, JsonText(json, 2) + "\n");
    if (error)
        Console::Warning(fmt::format("Could not write {}: {}", path.string(), error.message()));
    return !error;
}
