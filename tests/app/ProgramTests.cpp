#include "engine/core/Files.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <sys/wait.h>

using testing::HasSubstr;

namespace {

/// Runs the real program, with no display unless `prefix` brings one.
class RealProgram : public EngineTest {
protected:
    int Run(std::string_view prefix, std::string_view options) {
        const std::string command = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy {} '{}/tumblerun' "
            "--data-dir own --config config.json --seconds 0.1 {} >said 2>&1",
            Temp.Path().string(), prefix, Application::ProgramDir().string(), options);
        const int status = std::system(command.c_str());
        Said = ReadFile(Temp.Path() / "said").value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Said;
};

constexpr std::string_view NoDriver = "__EGL_VENDOR_LIBRARY_FILENAMES=/nowhere";

TEST_F(RealProgram, TakesAScreenshotOfTheSizeAskedWithOrWithoutAWindow) {
    using namespace std::string_view_literals;
    for (const auto& [prefix, mode] : {std::pair("", "--headless"), std::pair("xvfb-run -a", "")}) {
        remove(Temp.Path() / "shot.png");
        ASSERT_EQ(Run(prefix, fmt::format("{} --size 130x200 --screenshot shot.png", mode)), 0) << Said;
        EXPECT_EQ(ReadFile(Temp.Path() / "shot.png").value().substr(12, 12), "IHDR\0\0\0\x82\0\0\0\xC8"sv);
    }
}

TEST_F(RealProgram, NeedsNoGraphicsDriverUntilItTakesAPicture) {
    EXPECT_EQ(Run(NoDriver, "--headless"), 0) << Said;
}

TEST_F(RealProgram, SaysWhatToDoWhenItCannotShowOrSaveItsPicture) {
    const std::array<std::array<std::string_view, 3>, 4> cases{{
        {"", "", "error: there is no display"},
        {NoDriver, "--headless --screenshot shot.png", "error: OpenGL ES 3 is not available"},
        {"MESA_GLES_VERSION_OVERRIDE=2.0 xvfb-run -a", "", "error: OpenGL ES 3 is not available"},
        {"", "--headless --screenshot nowhere/shot.png", "error: cannot write nowhere/shot.png"},
    }};
    for (const auto& [prefix, options, line] : cases) {
        EXPECT_EQ(Run(prefix, options), 1) << line;
        EXPECT_THAT(Said, HasSubstr(line));
    }
}

} // namespace
