#include "BrambleFramework/logging/LogWrap.h"

#include "BrambleFramework/settings/BrambleManager.h"
#include "engine/core/Console.h"

bool LogWrap::CategoryEnabled(LogCat category) {
    const auto& switches = BrambleSettings::Switches;
    const auto index = std::size_t(category);
    return index < switches.size() && BrambleManager::Settings().*switches[index].Field;
}

void LogWrap::Log(LogCat category, std::string_view text, const Object*) {
    if (CategoryEnabled(category))
        Console::Info(text);
}

void LogWrap::LogWarning(LogCat category, std::string_view text, const Object*) {
    if (CategoryEnabled(category))
        Console::Warning(text);
}

void LogWrap::LogError(std::string_view text, const Object*) {
    Console::Error(text);
}

void LogWrap::Append(std::string_view text) {
    if (CategoryEnabled(Category))
        Builder += text;
}

void LogWrap::AppendLine(std::string_view text) {
    Append(text);
    Append("\n");
}
