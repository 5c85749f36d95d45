#pragma once

#include "engine/core/OrderedJson.h"

#include <filesystem>

/// The bounds of a JSON file, set by what it can hold. Every data file and config is read within its own.
struct JsonBounds {
    std::size_t MaxBytes; ///< A larger file is refused unread.
    JsonShape Shape;
};

/// What reading a JSON file within its bounds found.
struct BoundedJson {
    JsonParse Parse;
    bool IsMissing = false;
    bool IsUnreadable = false; ///< It is no regular file, is too large, or could not be read.
    std::string Problem;       ///< Why a file that is there was refused, as the end of a sentence; empty otherwise.

    bool IsRefused() const { return !Problem.empty(); }
};

/// Reads a file only when it is a regular one within the bound, and builds only the values that fit the shape, so that
/// what a file cannot hold costs no more than its bound in bytes. `value` is discarded unless the file was taken.
BoundedJson ReadBoundedJson(const std::filesystem::path& path, const JsonBounds& bounds, OrderedJson& value);
