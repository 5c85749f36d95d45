#pragma once

#include "engine/core/NamedEnum.h"
#include "platform/Service.h"

#include <variant>

NAMED_ENUM(AnalyticsResult, Ok, SizeLimitReached, StorageError);

struct AnalyticsParameter {
    std::string Name;
    std::variant<int, float, bool, std::string> Value;
};

/// Takes note of what happens in the game.
class Analytics : public Service<Analytics> {
public:
    /// Appends JSON lines to analytics.jsonl in the data folder. A full file becomes analytics.old.jsonl, and the two
    /// together stay within "analytics.maxBytes".
    static std::unique_ptr<Analytics> MakeLocal();

    virtual AnalyticsResult Send(const std::string& event, const std::vector<AnalyticsParameter>& parameters) = 0;
};
