/*
 * Starts the built game as a process of its own and judges it by its exit code, by what it printed
 * and by the files it leaves behind. A test lays out files in the temporary folder, calls Run and
 * then reads Said, which the next Run overwrites, so checks on the output belong between two runs.
 * The data folder outlives a run, so a second start in the same one shows what the first has
 * mended. The signal test starts the game directly instead, to have a process to signal, and the
 * closing test checks the display helper inside the test process.
 */
#include "BrambleFramework/crypto/Crypto.h"
#include "engine/core/Files.h"
#include "game/foundation/Keys.h"
#include "support/ChildProcess.h"
#include "support/DeepJson.h"
#include "support/EngineTest.h"
#include "support/LocalPort.h"
#include "support/VirtualDisplay.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <sstream>
#include <thread>

using testing::HasSubstr;

namespace {

/// Runs the real program, with no display unless `prefix` brings one.
class RealProgram : public EngineTest {
protected:
    // The prefix stands among the arguments of env, so it may be further assignments, as in
    // DISPLAY=..., or a command that goes on to start the game, as timeout does. Prefix and
    // options reach the shell unquoted: callers quote for themselves and may use $PWD, which is
    // the temporary folder after the cd. A relative data folder lies in there too.
    int Run(std::string_view prefix, std::string_view options, std::string_view dataDir = "own") {
        const std::string command = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy {} '{}/tumblerun' "
            "--data-dir {} --config config.json --seconds {} {} >said 2>&1",
            Temp.Path().string(), prefix, Application::ProgramDir().string(), dataDir, Seconds, options);
        // This is a wait status and not yet an exit code, hence the unpacking below.
        const int status = std::system(command.c_str());
        Said = ReadFile(Temp.Path() / "said").value_or("");
        // A shell that dies of a signal itself gives -1, while a game killed beneath a shell that
        // lives on is reported as 128 plus the signal, so 137 for SIGKILL. Neither can pass for
        // the 0, 1 or 2 that the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Standard output and standard error of the latest run together, in the order written. It is
    // empty as well when the file could not be read.
    std::string Said;
    double Seconds = 0.1; ///< Of frames before it quits.
};

// Points the EGL loader at a driver list that does not exist, so that it finds no driver even on a
// machine that has one.
constexpr std::string_view NoDriver = "__EGL_VENDOR_LIBRARY_FILENAMES=/nowhere";
/// Ends a game that hangs. It must be a kill, since a game that waits in a system call takes its time over SIGTERM.
constexpr std::string_view Deadline = "timeout -s KILL 10";

TEST_F(RealProgram, TakesAScreenshotOfTheSizeAskedWithOrWithoutAWindow) {
    using namespace std::string_view_literals;
    const VirtualDisplay display(640, 480);
    ASSERT_TRUE(display.IsUp());
    // The graphics driver leaks 112 bytes as it is unloaded with the window, and then has no name to suppress.
    const std::string windowed = "ASAN_OPTIONS=detect_leaks=0 DISPLAY=" + display.Name();
    // The first round has no display and passes --headless; the second has the display and passes
    // no mode, so the game opens a window.
    for (const auto& [prefix, mode] :
         {std::pair<std::string, std::string>("", "--headless"), std::pair(windowed, std::string())}) {
        // Without this the second round could read the picture of the first and pass without
        // having taken one.
        remove(Temp.Path() / "shot.png");
        ASSERT_EQ(Run(prefix, fmt::format("{} --size 130x200 --screenshot shot.png", mode)), 0) << Said;
        // A PNG begins with 8 bytes of signature and 4 of chunk length, so the 12 bytes from
        // offset 12 are the chunk's name, the width and the height, the numbers big-endian: 130 is
        // 0x82 and 200 is 0xC8. The sv suffix keeps the zero bytes, at which a plain C string
        // would end.
        EXPECT_EQ(ReadFile(Temp.Path() / "shot.png").value().substr(12, 12), "IHDR\0\0\0\x82\0\0\0\xC8"sv);
    }
}

// The same prefix makes the run in the next test fail once a screenshot is asked for, which shows
// that it does take the driver away.
TEST_F(RealProgram, NeedsNoGraphicsDriverUntilItTakesAPicture) {
    EXPECT_EQ(Run(NoDriver, "--headless"), 0) << Said;
}

TEST_F(RealProgram, SaysWhatToDoWhenItCannotShowOrSaveItsPicture) {
    const VirtualDisplay display(640, 480);
    ASSERT_TRUE(display.IsUp());
    const std::string oldDriver = "MESA_GLES_VERSION_OVERRIDE=2.0 DISPLAY=" + display.Name();
    // Each row is a prefix, the options and the line to expect. The first has neither a display
    // nor --headless; the last fails because the folder to save in does not exist.
    const std::array<std::array<std::string_view, 3>, 4> cases{{
        {"", "", "error: there is no display"},
        {NoDriver, "--headless --screenshot shot.png", "error: OpenGL ES 3 is not available"},
        {oldDriver, "", "error: OpenGL ES 3 is not available"},
        {"", "--headless --screenshot nowhere/shot.png", "error: cannot write nowhere/shot.png"},
    }};
    for (const auto& [prefix, options, line] : cases) {
        EXPECT_EQ(Run(prefix, options), 1) << line;
        EXPECT_THAT(Said, HasSubstr(line));
    }
}

TEST_F(RealProgram, RefusesABadStartWithOneLine) {
    // Run is called to make the argument, so Said already holds that run's output when the body
    // starts. Counting line ends also catches a second message that a library or a later stage of
    // the start might add.
    const auto refuses = [&](int actual, int exitCode, std::string_view line) {
        EXPECT_EQ(actual, exitCode) << line;
        EXPECT_THAT(Said, HasSubstr(line));
        EXPECT_EQ(std::ranges::count(Said, '\n'), 1) << Said;
    };
    refuses(Run("", "--headless --fly"), 2, "see --help");
    refuses(Run("", "--headless --size 9x9"), 2, "give WIDTHxHEIGHT");
    refuses(Run("", "--headless --scene Moon"), 2, "choose one of");
    // config.json is a regular file, so no folder can be made beneath it.
    refuses(Run("", "--headless", "config.json/below"), 1, "cannot write to the data folder");
    refuses(Run("", "--headless", Launch.DataDir.string()), 1, "another game is using");

    // WriteFile returns something that tests true when it fails, so ASSERT_FALSE here and
    // elsewhere demands that the file was written. This font configuration names no font folder,
    // so no font is found whatever the machine has installed.
    ASSERT_FALSE(WriteFile(Temp.Path() / "fonts.conf", "<fontconfig><cachedir>/nowhere</cachedir></fontconfig>"));
    refuses(Run("FONTCONFIG_FILE=$PWD/fonts.conf", "--headless"), 1, "install the package fonts-");

    // The quotes are for the shell: they pass on an empty argument, where nothing at all would
    // leave --seed without a value.
    refuses(Run("", "--headless --seed ''"), 2, "--seed: give a whole number");

    // A game that accepted NaN or infinity might never reach its end, hence the deadline. Run and
    // the expected message format the same number alike, so -5.0 is passed as -5 and must be named
    // as -5.
    for (const double seconds : {std::nan(""), double(INFINITY), -5.0}) {
        Seconds = seconds;
        refuses(Run(Deadline, "--headless"), 2, fmt::format("--seconds: Value {} not in range", seconds));
    }
    // Seconds is still -5 here, and every run below would be refused for that, with 2 instead of
    // 1.
    Seconds = 0.1;

    ASSERT_FALSE(WriteFile(Launch.ConfigFile, R"({"time": {"host": 7}})"));
    refuses(Run("", "--headless"), 1, "time.host must be a JSON string");
    ASSERT_FALSE(WriteFile(Launch.ConfigFile, "{"));
    refuses(Run("", "--headless"), 1, "check its syntax");
    // 1e309 is beyond the largest double, about 1.8e308. In the second line two spaces, the quoted
    // name, a colon and a space fill columns 1 to 10, so the number starts at column 11.
    ASSERT_FALSE(WriteFile(Launch.ConfigFile, "{\"time\": {\n  \"port\": 1e309}}"));
    refuses(Run("", "--headless"), 1, "holds a number out of range at line 2, column 11");
    // Objects and lists are both tried, since a limit on depth has to count either kind.
    for (const auto& [opening, closing] : {std::pair(R"({"a": )", "}"), std::pair("[", "]")}) {
        ASSERT_FALSE(WriteFile(Launch.ConfigFile, R"({"time": )" + DeepJson(opening, closing) + "}"));
        refuses(Run("", "--headless"), 1, "nests deeper than 32 levels");
    }
}

TEST_F(RealProgram, SetsADeeplyNestedStoreAsideAndPlaysOnTheNextStart) {
    // The game has not run yet, so its data folder must be made before a file can be put there.
    create_directories(Temp.Path() / "own");
    ASSERT_FALSE(WriteFile(Temp.Path() / "own/prefs.json", DeepJson("[", "]")));
    Seconds = 2;
    ASSERT_EQ(Run(Deadline, "--headless"), 0) << Said;
    EXPECT_THAT(Said, HasSubstr("error: Could not read own/prefs.json (it holds no JSON object); it is kept as "
                                "prefs.json.unreadable-1"));
    // The first start has to have moved the bad file away, or this one would meet it again and
    // complain.
    ASSERT_EQ(Run("", "--headless"), 0) << Said;
    EXPECT_THAT(Said, Not(HasSubstr("error:")));
}

TEST_F(RealProgram, KeepsEveryOtherValueBesideAMemberOfAnotherKind) {
    const std::string coins = Crypto::EncryptInt32(5000);
    struct Member {
        std::string_view Kind;
        std::string Value;
        bool Damaged = false; ///< It may hide members of the store's own, and the file is kept aside.
    };
    // An empty object or a flat list of numbers loses nothing when dropped, but an object with
    // members, or deep nesting, marks the store as damaged. The kind is the wording expected in
    // the warning, so two rows may share it.
    const Member members[] = {
        {"true", "true"},
        {"null", "null"},
        {"a list", "[1, 2]"},
        {"an object", "{}"},
        {"an object", R"({"a": [1, {"b": 2}]})", true},
        {"a list", DeepJson("[", "]"), true},
        {"a number out of range", "-1e999"},
    };
    for (const auto& [kind, value, damaged] : members) {
        remove_all(Temp.Path() / "own");
        create_directories(Temp.Path() / "own");
        // The odd member stands between the two good ones, so the one after it survives only if
        // reading goes on past the odd value. In the raw string \n is a JSON escape; the name thus
        // holds a real line break, which the warning must print escaped to stay on one line.
        ASSERT_FALSE(
            WriteFile(Temp.Path() / "own/prefs.json", fmt::format(R"({{"{}": "{}", "odd\n": {}, "{}": 1}})",
                                                                  Keys::Coins, coins, value, Keys::MuteMusic)));
        ASSERT_EQ(Run("", "--headless"), 0) << Said;
        EXPECT_EQ(std::ranges::count(Said, '\n'), damaged ? 2 : 1) << Said;
        EXPECT_THAT(Said, HasSubstr(fmt::format("warning: own/prefs.json held {} under \"odd\\n\", where a number or "
                                                "text belongs; that member is dropped and every other value is kept.",
                                                kind)));
        EXPECT_EQ(exists(Temp.Path() / "own/prefs.json.unreadable-1"), damaged) << kind;
        const nlohmann::json stored = nlohmann::json::parse(ReadFile(Temp.Path() / "own/prefs.json").value());
        EXPECT_EQ(stored.value(Keys::Coins, ""), coins) << kind;
        EXPECT_EQ(stored.value(Keys::MuteMusic, 0), 1) << kind;
        EXPECT_FALSE(stored.contains("odd\n")) << kind;

        // Silence on the second start shows that the first one wrote the store back without the
        // odd member.
        ASSERT_EQ(Run("", "--headless"), 0) << Said;
        EXPECT_EQ(Said, "") << kind;
    }
}

TEST_F(RealProgram, KeepsTheCoinsWhenAnotherMemberIsDamagedOrTheFileIsCut) {
    const std::string coins = Crypto::EncryptInt32(5000);
    // Each row is the text put before the last good member and the text that ends the file. The
    // first two hold half of a surrogate pair and a byte that UTF-8 never uses; the third breaks
    // off inside a string, with neither its closing quote nor the closing brace.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {R"("odd": "\ud800", )", "}"},
        {"\"odd\": \"\xFF\", ", "}"},
        {"", R"(, "odd": "a)"},
    };
    for (const auto& [odd, end] : damages) {
        remove_all(Temp.Path() / "own");
        create_directories(Temp.Path() / "own");
        const std::string content =
            fmt::format(R"({{"{}": "{}", {}"{}": 1{})", Keys::Coins, coins, odd, Keys::MuteMusic, end);
        ASSERT_FALSE(WriteFile(Temp.Path() / "own/prefs.json", content));
        ASSERT_EQ(Run("", "--headless"), 0) << Said;
        EXPECT_THAT(Said, HasSubstr("warning: own/prefs.json is damaged")) << content;
        EXPECT_THAT(Said, HasSubstr(R"("odd"; that member is dropped and every other value is kept.)")) << content;
        // The copy must equal the damaged file byte for byte, so that nothing is lost by mending
        // the store.
        EXPECT_EQ(ReadFile(Temp.Path() / "own/prefs.json.unreadable-1"), content);
        const nlohmann::json stored = nlohmann::json::parse(ReadFile(Temp.Path() / "own/prefs.json").value());
        EXPECT_EQ(stored.value(Keys::Coins, ""), coins) << content;
        EXPECT_EQ(stored.value(Keys::MuteMusic, 0), 1) << content;

        ASSERT_EQ(Run("", "--headless"), 0) << Said;
        EXPECT_EQ(Said, "") << content;
    }
}

// Counts lines and not mentions: a line that holds the name twice counts once, and a last line
// without a line end counts too.
int LinesNaming(const std::string& said, std::string_view name) {
    std::istringstream lines(said);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.find(name) != std::string::npos;
    return count;
}

TEST_F(RealProgram, NamesAStoredValueThatDoesNotDecryptOnce) {
    // Three ways to be wrong for a number: text that is no ciphertext, a bare number where
    // encrypted text belongs, and proper ciphertext of a string instead of an integer.
    const std::string values[] = {R"("junk")", "5000", fmt::format(R"("{}")", Crypto::EncryptString("a longer text"))};
    for (const std::string& value : values) {
        remove_all(Temp.Path() / "own");
        create_directories(Temp.Path() / "own");
        ASSERT_FALSE(WriteFile(Temp.Path() / "own/prefs.json", fmt::format(R"({{"{}": {}}})", Keys::Coins, value)));
        // The coins are first read in the main scene.
        ASSERT_EQ(Run("", "--headless --scene Main"), 0) << Said;
        EXPECT_EQ(LinesNaming(Said, Keys::Coins), 1) << Said;
        EXPECT_THAT(Said,
                    HasSubstr(fmt::format("warning: prefs.json held a value under \"{}\" that does not decrypt to "
                                          "one of its kind; it reads as 0 until the game stores it anew.",
                                          Keys::Coins)))
            << value;
    }
}

/// What each data file may hold, in bytes.
constexpr std::size_t PrefsBound = 1 << 20;
constexpr std::size_t NoticesBound = 128 << 10;
constexpr std::size_t PermissionsBound = 4 << 10;
constexpr std::size_t ConfigBound = 1 << 20;

TEST_F(RealProgram, ADataFileFilledToItsBoundCostsOneStartAlone) {
    struct Filling {
        std::string_view Name;
        std::string Content;
        std::string_view Kept; ///< What the file holds after the first start; empty when it is set aside.
    };
    const Filling fillings[] = {
        {"prefs.json", ListOfZeros(PrefsBound), ""},
        {"prefs.json", ObjectOfNulls(PrefsBound), "{}\n"},
        {"notifications.json", ListOfZeros(NoticesBound), "[]\n"},
        {"permissions.json", ListOfZeros(PermissionsBound), "[]\n"},
    };
    int run = 0;
    for (const auto& [name, content, kept] : fillings) {
        // A folder for each filling, data1, data2 and so on, keeps one round's leftovers from the
        // next.
        const std::string data = fmt::format("data{}", ++run);
        const std::filesystem::path file = Temp.Path() / data / name;
        create_directories(file.parent_path());
        ASSERT_FALSE(WriteFile(file, content));
        // The permissions are first read in the main scene.
        EXPECT_EQ(Run(Deadline, "--headless --device android --scene Main", data), 0) << Said;
        EXPECT_GE(LinesNaming(Said, name), 1) << name;
        if (kept.empty()) {
            EXPECT_EQ(ReadFile(file.string() + ".unreadable-1"), content) << name;
        } else if (name == "prefs.json") {
            // The rewritten store may hold values of the game's own, so it is not compared with
            // Kept, which for this row matters only by not being empty. What must be gone are the
            // nulls.
            EXPECT_THAT(ReadFile(file).value(), Not(HasSubstr("null"))) << name;
        } else {
            EXPECT_EQ(ReadFile(file), kept) << name;
        }
        // The full file may cost one start a message; the same folder must then start without a
        // word about it.
        EXPECT_EQ(Run(Deadline, "--headless --device android --scene Main", data), 0) << Said;
        EXPECT_EQ(LinesNaming(Said, name), 0) << name << ":\n" << Said;
    }
}

/// Puts something that is no data file in the place of one that may hold `bound` bytes.
using Impostor = void (*)(const std::filesystem::path& path, std::size_t bound);

// Reading the link never comes to an end, so a reader that does not stop at a bound would run
// until the deadline.
void MakeLinkToZeros(const std::filesystem::path& path, std::size_t) {
    remove_all(path);
    create_symlink("/dev/zero", path);
}

// Opening a pipe to read blocks until someone opens it to write, which nobody does here. A failed
// ASSERT leaves just this function, and needs it to return void.
void MakePipe(const std::filesystem::path& path, std::size_t) {
    remove_all(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
}

// The folder inside keeps a plain remove, which takes empty folders only, from clearing the way.
void MakeFolder(const std::filesystem::path& path, std::size_t) {
    remove_all(path);
    create_directories(path / "inside");
}

/// What the file holds is kept at its start, and the rest is sparse, taking no room on the disk.
void MakeOversizedFile(const std::filesystem::path& path, std::size_t bound) {
    // A file that is there keeps its content, unlike with the other impostors, so its size is what
    // is wrong with it. One byte over the bound is the smallest size to be refused.
    if (!exists(path)) {
        ASSERT_FALSE(WriteFile(path, "{}"));
    }
    resize_file(path, bound + 1);
}

const std::pair<std::string_view, Impostor> Impostors[] = {
    {"a link to /dev/zero", MakeLinkToZeros},
    {"a named pipe", MakePipe},
    {"a folder", MakeFolder},
    {"a file over the bound", MakeOversizedFile},
};

TEST_F(RealProgram, PlaysOnPastADataFileThatIsNoFile) {
    struct DataFile {
        std::string_view Name;
        std::string_view Options;
        std::size_t Bound; ///< 0 for a file that is only added to, and set aside by itself once it grows too large.
    };
    // The permissions are first read in the main scene, and the list of events is first added to as a run begins,
    // which this seed reaches within its 30 s.
    constexpr std::string_view Playing = "--device android --scene Main --autoplay --seed 1";
    const DataFile files[] = {
        {"prefs.json", "--device desktop", PrefsBound},
        {"notifications.json", "--device desktop", NoticesBound},
        {"services.db", "--device android", std::size_t(1) << 30},
        {"permissions.json", Playing, PermissionsBound},
        {"analytics.jsonl", Playing, 0},
    };
    int run = 0;
    for (const auto& [name, options, bound] : files)
        for (const auto& [kind, make] : Impostors) {
            // Without a bound the oversized file would be 0 + 1 bytes long, which is not oversized
            // at all.
            if (bound == 0 && make == MakeOversizedFile)
                continue;
            const std::string data = fmt::format("data{}", ++run);
            create_directories(Temp.Path() / data);
            make(Temp.Path() / data / name, bound);
            // These are seconds of frames, while the deadline counts 10 real ones, so a headless
            // game must get through its 30 s about three times as fast as the clock.
            Seconds = options == Playing ? 30 : 0.1;
            EXPECT_EQ(Run(Deadline, fmt::format("--headless {}", options), data), 0) << Said;
            // Exactly one line: the trouble is neither passed over in silence nor reported again
            // at each access.
            EXPECT_EQ(LinesNaming(Said, name), 1) << name << " as " << kind << ":\n" << Said;
        }
    // data1 is the first file with the first impostor, so reordering either table breaks these two
    // checks. The link itself must have been moved aside, not what it points to.
    EXPECT_TRUE(is_symlink(Temp.Path() / "data1/prefs.json.unreadable-1"));
    EXPECT_TRUE(exists(Temp.Path() / "data1/prefs.json"));
}

TEST_F(RealProgram, RefusesAConfigFileThatIsNoFileWithOneLine) {
    const std::string offline = ReadFile(Launch.ConfigFile).value();
    for (const auto& [kind, make] : Impostors) {
        // This must come before the write: the last impostor may still be there, and writing would
        // go into the link or wait on the pipe. The good text is put back because the oversized
        // file is made from it.
        remove_all(Launch.ConfigFile);
        ASSERT_FALSE(WriteFile(Launch.ConfigFile, offline));
        make(Launch.ConfigFile, ConfigBound);
        EXPECT_EQ(Run(Deadline, "--headless"), 1) << kind;
        EXPECT_THAT(
            Said, testing::MatchesRegex("error: cannot read the config file config.json \\(it .*\\); check its path\n"))
            << kind;
    }
}

TEST_F(RealProgram, SaysSoAndFailsWhenItCannotSaveAtQuitting) {
    const std::filesystem::path data = Temp.Path() / "own";
    // Two blocks of 512 bytes hold the console's line, which goes to a file too, but not the padded store. The shell
    // ignores the signal of a file grown past its limit, and the game inherits that.
    constexpr std::string_view TinyDisk = R"(sh -c 'trap "" XFSZ; ulimit -f 2; exec "$0" "$@"')";
    const std::array<std::array<std::string_view, 2>, 2> cases{{{"", "Is a directory"}, {TinyDisk, "File too large"}}};
    for (const auto& [prefix, reason] : cases) {
        remove_all(data);
        create_directories(data);
        // The format pads an empty text with x to 2000 characters, which is more than the 2 * 512
        // = 1024 bytes that the limited shell allows a file.
        ASSERT_FALSE(WriteFile(data / "prefs.json", fmt::format(R"({{"padding": "{:x<2000}"}})", "")));
        if (prefix.empty())
            create_directories(data / "prefs.json.new");
        EXPECT_EQ(Run(prefix, "--headless"), 1) << Said;
        EXPECT_THAT(Said, HasSubstr(fmt::format("error: Could not save own/prefs.json.new: {}", reason)));
    }
}

TEST_F(RealProgram, ShowsOnlyTheLatestFewOfManyNoticesDueAtOnce) {
    const VirtualDisplay display(320, 240);
    ASSERT_TRUE(display.IsUp());
    // Each notice shown on the desktop starts a process of its own: this one notes that it was started.
    const std::filesystem::path bin = Temp.Path() / "bin";
    create_directories(bin);
    // Each start adds its arguments as one line to a file beside the script, so the number of
    // lines is the number of notices shown.
    ASSERT_FALSE(WriteFile(bin / "notify-send", "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/shown\"\n"));
    permissions(bin / "notify-send", std::filesystem::perms::owner_all);
    nlohmann::json list = nlohmann::json::array();
    // The times rise with the index, so notice 199 is the latest.
    for (int i = 0; i < 200; ++i)
        list.push_back({{"due", 1000 + i}, {"title", "Gift"}, {"message", fmt::format("notice {}", i)}});
    create_directories(Temp.Path() / "own");
    ASSERT_FALSE(WriteFile(Temp.Path() / "own" / "notifications.json", list.dump()));

    // The script's folder comes first in PATH, so it is found before any real notify-send. The
    // shell that Run starts fills in the rest of PATH.
    const std::string windowed =
        fmt::format("ASAN_OPTIONS=detect_leaks=0 DISPLAY={} PATH='{}':\"$PATH\"", display.Name(), bin.string());
    ASSERT_EQ(Run(windowed, "--scene Main"), 0) << Said;
    const auto shown = [&] { return ReadFile(bin / "shown").value_or(""); };
    const auto count = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    // The script runs in processes of its own, which may finish after the game has; this gives
    // them up to 100 * 50 ms = 5 s.
    for (int wait = 0; wait < 100 && count(shown()) < 3; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // All 200 are taken off the list, so those that were not shown do not turn up at a later
    // start.
    EXPECT_EQ(ReadFile(Temp.Path() / "own" / "notifications.json"), "[]\n");
    const std::string text = shown();
    EXPECT_EQ(count(text), 3) << text;
    EXPECT_THAT(text, HasSubstr("notice 199"));
    // Three shown means 199, 198 and 197, so 196 is the first to be left out.
    EXPECT_THAT(text, Not(HasSubstr("notice 196")));
}

TEST_F(RealProgram, QuitsWithoutWaitingForATimeFetchThatSleeps) {
    // A port that refuses, so that the first attempt fails at once and the fetch sleeps for a minute.
    const int closed = LocalPort(SOCK_DGRAM).Number;
    ASSERT_FALSE(
        WriteFile(Launch.ConfigFile, fmt::format(R"({{"time": {{"host": "127.0.0.1", "port": {}}}}})", closed)));
    Seconds = 20;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run("", "--headless"), 0) << Said;
    // The game runs for 20 s of frames. Had it waited for the minute's sleep to end, it would have
    // taken about 60 s, well past this limit.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 30);
    EXPECT_THAT(Said, HasSubstr("Could not retrieve server time on attempt 1."));
}

bool Catches(const std::string& pid, int signal) {
    // The kernel gives the signals a process has handlers for as a hexadecimal mask with signal n
    // at bit n - 1. SIGTERM is 15, so a mask of 4000 has its bit, bit 14, set. stoull skips the
    // tab after the name and stops at the line's end.
    constexpr std::string_view Field = "SigCgt:";
    const std::string status = ReadFile("/proc/" + pid + "/status").value();
    return std::stoull(status.substr(status.find(Field) + Field.size()), nullptr, 16) >> (signal - 1) & 1;
}

TEST_F(RealProgram, ASignalEndsItInGoodOrder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const std::filesystem::path data = Temp.Path() / std::to_string(signal);
        // The shell prints its process id and then becomes the game, which keeps that id, so the
        // first line names the process to watch. The second "sh" only fills $0; the arguments
        // proper start after it.
        ChildProcess game({"sh", "-c", R"(echo $$; exec "$@")", "sh", Application::ProgramDir() / "tumblerun",
                           "--headless", "--config", Launch.ConfigFile, "--data-dir", data, "--size", "120x120",
                           "--screenshot", data / "last.png"});
        // The shell catches SIGINT by itself, so only SIGTERM tells that the game has taken over.
        ASSERT_TRUE(RunUntilReally([&] { return Catches(game.FirstLine(), SIGTERM); }));
        game.End(signal);
        // Both files are written on the way out, so they show that the game went through its own
        // ending and was not simply cut off by the signal.
        EXPECT_TRUE(exists(data / "last.png")) << signal;
        EXPECT_TRUE(exists(data / "prefs.json")) << signal;
    }
}

} // namespace

namespace {

// Keeps an unset variable apart from an empty one. The text is copied because a later setenv may
// change what getenv pointed to.
std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// A window opened after a display has gone must not look for it.
TEST(VirtualDisplay, LeavesTheEnvironmentAsItFoundIt) {
    // One variable is set and the other is not, so the test covers both putting an old value back
    // and removing one that was not there. The display goes at the end of the inner block, before
    // the last two checks.
    setenv("DISPLAY", ":elsewhere", true);
    unsetenv("SDL_VIDEODRIVER");
    {
        const VirtualDisplay display(64, 64);
        ASSERT_TRUE(display.IsUp());
        EXPECT_EQ(Variable("DISPLAY"), display.Name());
        EXPECT_EQ(Variable("SDL_VIDEODRIVER"), std::string("x11"));
    }
    EXPECT_EQ(Variable("DISPLAY"), std::string(":elsewhere"));
    EXPECT_EQ(Variable("SDL_VIDEODRIVER"), std::nullopt);
}

} // namespace
