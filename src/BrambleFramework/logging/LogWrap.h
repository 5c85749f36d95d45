#pragma once

#include "engine/core/Format.h"

#include <string>
#include <string_view>

class Object;

/// What a message is about. Each category has its switch in `BrambleSettings`.
enum class LogCat { Audio, Capture, Bramble, Editor, Game, Input, PropAnim, Time, Tween, Web };

/// The front end of the console: information and warnings are written while their category is on, errors always.
/// The static operations may be called from any thread. An instance collects one entry of several lines.
///
/// A context is the object that an entry is about. A text console has nothing to link it to, so it is never written.
class LogWrap {
public:
    static bool CategoryEnabled(LogCat category);

    static void Log(LogCat category, std::string_view text, const Object* context = nullptr);
    static void LogWarning(LogCat category, std::string_view text, const Object* context = nullptr);
    static void LogError(std::string_view text, const Object* context = nullptr);

    static void LogFormat(LogCat category, std::string_view pattern, const auto&... args) {
        LogFormat(nullptr, category, pattern, args...);
    }
    static void LogFormat(const Object* context, LogCat category, std::string_view pattern, const auto&... args) {
        if (CategoryEnabled(category))
            Log(category, Format(pattern, args...), context);
    }
    static void LogWarningFormat(LogCat category, std::string_view pattern, const auto&... args) {
        if (CategoryEnabled(category))
            LogWarning(category, Format(pattern, args...));
    }
    static void LogErrorFormat(std::string_view pattern, const auto&... args) { LogError(Format(pattern, args...)); }
    static void LogErrorFormat(const Object* context, std::string_view pattern, const auto&... args) {
        LogError(Format(pattern, args...), context);
    }

    explicit LogWrap(LogCat category) : Category(category) {}

    void Append(std::string_view text);
    void AppendLine(std::string_view text = {});
    void AppendFormat(std::string_view pattern, const auto&... args) {
        if (CategoryEnabled(Category))
            Builder += Format(pattern, args...);
    }
    void AppendLineFormat(std::string_view pattern, const auto&... args) {
        AppendFormat(pattern, args...);
        AppendLine();
    }

    bool IsEmpty() const { return Builder.empty(); }
    /// Writes what was collected as one entry, and keeps it.
    void Output() const { Log(Category, Builder); }

private:
    std::string Builder;
    LogCat Category;
};
