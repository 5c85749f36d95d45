#pragma once

#include <functional>
#include <string_view>

/// The program's log, on standard error. Any thread may write to it.
class Console {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view text) { Write(Level::Info, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }
    static void Write(Level level, std::string_view text);

    /// Sends the entries to `sink` instead, one at a time; an empty sink restores standard error.
    static void Redirect(Sink sink);
};
