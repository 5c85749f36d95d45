/*
 * Reads a file's text within the byte bound, then parses it within the shape. When there is no
 * text, an empty problem means a missing file and any other an unreadable one.
 */
#include "engine/core/BoundedJson.h"

#include "engine/core/Files.h"

#include <nlohmann/json.hpp>

BoundedJson ReadBoundedJson(const std::filesystem::path& path, const JsonBounds& bounds, OrderedJson& value) {
    const FileText read = ReadRegularFile(path, bounds.MaxBytes);
    if (!read.Text) {
        value = OrderedJson(OrderedJson::value_t::discarded);
        return {.IsMissing = read.Problem.empty(), .IsUnreadable = !read.Problem.empty(), .Problem = read.Problem};
    }
    BoundedJson json{.Parse = ParseOrderedJson(*read.Text, bounds.Shape, value)};
    json.Problem = json.Parse.Problem;
    return json;
}
