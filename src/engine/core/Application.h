#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The platform that the game is told it runs on.
enum class Device { Desktop, Android, IPhone, Editor, Other };

/// How the program was started.
struct LaunchOptions {
    Device Platform = Device::Desktop;
    std::filesystem::path DataDir;    ///< Where everything is stored; made if it is missing.
    std::filesystem::path ConfigFile; ///< JSON laid over the shipped configuration; may be empty.
    int Width = 0;                    ///< Of the window in pixels; 0 picks 9:16 to fit the screen.
    int Height = 0;
    std::optional<std::int32_t> Seed; ///< Takes the place of a fresh start-up seed.
    bool Headless = false;            ///< No window or sound device, and no link is opened.
    bool Autoplay = false;
};

/// The running program: where it is, what it runs on, and when it ends.
class Application {
public:
    /// Fired for every link or file that is opened, also without a window.
    static inline Event<std::string> OnOpenLink;
    /// Frames a second at the most; 0 follows the display.
    static inline int TargetFrameRate = 0;

    static const LaunchOptions& Options() { return Launch; }
    static Device Platform() { return Launch.Platform; }
    static bool IsPhone() { return Platform() == Device::Android || Platform() == Device::IPhone; }
    static bool IsEditor() { return Platform() == Device::Editor; }
    static bool IsHeadless() { return Launch.Headless; }

    static const std::filesystem::path& DataDir() { return Launch.DataDir; }
    static std::filesystem::path ProgramDir();
    /// The path of a file under assets/, whatever the working folder.
    static std::filesystem::path AssetPath(std::string_view name);
    /// The content of a file under assets/. A missing one is a `FatalError`.
    static std::string ReadAsset(std::string_view name);

    /// Hands a link to the desktop's own handler.
    static void OpenLink(const std::string& link);

    /// Ends the program after this frame. Safe in a signal handler.
    static void Quit();
    static bool IsQuitting();

private:
    friend class Runtime;

    static void Begin(LaunchOptions options);

    static LaunchOptions Launch;
};
