/*
 * Answers questions about the platform, ends the program and writes binary files. The operating
 * system version takes several steps: VersionWord cuts the right piece out of the system's name,
 * ShortVersion trims it to two parts, and OsVersion reads that as a float. A version of 0 stands
 * for none or unreadable, which is what OsVersionValid tests. The pieces are views into the given
 * text, so that text must outlive them.
 */
#include "BrambleFramework/util/System.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/TextForms.h"
#include "engine/core/Files.h"
#include "platform/device/SystemInfo.h"

#include <charconv>

namespace {

/// What stands between the `count`-th `opening` and the next `closing`.
std::string_view Between(std::string_view text, char opening, char closing, int count = 1) {
    // Each round drops the text up to and including the next `opening`. If there are too few of
    // them the result is empty; if `closing` is missing, the result runs to the end of the text.
    for (; count > 0; --count) {
        const std::size_t at = text.find(opening);
        if (at == text.npos)
            return {};
        text.remove_prefix(at + 1);
    }
    return text.substr(0, text.find(closing));
}

std::string_view Word(std::string_view text, int index) {
    // Words count from 0, since `index` is the number of spaces to pass: in "Mac OS X 10.15.7",
    // word 3 is "10.15.7".
    return Between(text, ' ', ' ', index);
}

std::optional<std::string_view> VersionWord(Device platform, std::string_view osText) {
    switch (platform) {
    case Device::IPhone:
        return Word(osText, 1);
    case Device::Android:
        return Word(osText, 2);
    case Device::Desktop:
    case Device::Editor:
        if (osText.starts_with("Mac"))
            return Word(osText, 3);
        // Here the version stands in brackets: "Windows 10 (10.0.19045) 64bit" gives "10.0.19045".
        if (osText.starts_with("Windows"))
            return Between(osText, '(', ')');
        // Other desktop systems end up without a version, and no error is logged for them.
        break;
    case Device::Other:
        LogWrap::LogErrorFormat("Unhandled operating system version for {0}", platform);
        break;
    }
    return std::nullopt;
}

} // namespace

namespace Util {

bool IsStandalone() {
    return Application::Platform() == Device::Desktop;
}

bool IsStandaloneEditor() {
    return IsStandalone() || Application::IsEditor();
}

void Quit() {
    if (Application::Platform() != Device::IPhone)
        Application::Quit();
}

float OsVersion() {
    return OsVersion(Application::Platform(), SystemInfo::OperatingSystem());
}

float OsVersion(Device platform, std::string_view osText) {
    float version = 0;
    if (const std::optional<std::string_view> word = VersionWord(platform, osText)) {
        const std::string number = ShortVersion(*word);
        const char* end = number.data() + number.size();
        // The number has to fill the whole piece. An empty piece fails as well, so a name of
        // unexpected form is logged as an error.
        if (const auto read = std::from_chars(number.data(), end, version); read.ec != std::errc{} || read.ptr != end) {
            LogWrap::LogErrorFormat("Unhandled exception for platform {0}\n{1}", platform,
                                    Format("There is no version number in '{0}'", osText));
            // When only the tail is bad, from_chars has already stored the leading number, so it
            // must be cleared.
            version = 0;
        }
    }
    LogWrap::LogFormat(LogCat::Bramble, "Platform={0}, OSV (string)={1}, OSV (float)={2}", platform, osText, version);
    return version;
}

bool OsVersionValid() {
    return OsVersion() > 0;
}

std::optional<std::string> WriteBinaryFile(std::span<const std::uint8_t> bytes, const std::string& path) {
    // An error code converts to true only when it holds a failure.
    if (const std::error_code failure =
            WriteFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}).Code) {
        LogWrap::LogErrorFormat("Could not write binary file to {0}\n{1}", path, failure.message());
        return std::nullopt;
    }
    return path;
}

} // namespace Util
