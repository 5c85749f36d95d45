#pragma once

#include "engine/resources/Asset.h"

#include <string>

/// A text that is loaded by path.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string content) : Content(std::move(content)) {}

    std::string Content;
};
