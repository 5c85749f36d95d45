#include "engine/core/Files.h"
#include "engine/prefs/Prefs.h"
#include "support/DeepJson.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <limits>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class PrefsTest : public EngineTest {
protected:
    std::filesystem::path File() const { return Launch.DataDir / "prefs.json"; }
    std::string Stored() const { return ReadFile(File()).value_or(""); }

    void RestartFrom(std::string_view content) {
        StopEngine();
        ASSERT_FALSE(WriteFile(File(), content));
        StartEngine();
    }
};

class LastWords : public Component {
    void OnAppQuit() override { Prefs::SetInt("quit", 1); }
    void OnDestroy() override { Prefs::SetFloat("destroyed", 0.1f); }
    void OnAppPause() override { Prefs::SetString("paused", "yes"); }
};

TEST_F(PrefsTest, SavesWhatComponentsWriteOnPausingAndQuitting) {
    SceneObject::Create("Speaker").Add<LastWords>();
    Engine->SetFocus(false);
    EXPECT_THAT(Stored(), HasSubstr("paused"));

    StopEngine();
    StartEngine();
    EXPECT_EQ(Prefs::GetInt("quit"), 1);
    EXPECT_EQ(Prefs::GetFloat("destroyed"), 0.1f);
    EXPECT_EQ(Prefs::GetString("paused"), "yes");
}

TEST_F(PrefsTest, KeepsUnknownKeysAndFallsBackOnWrongKinds) {
    RestartFrom(R"({"future": 7.5, "text": "5", "huge": 99999999999, "gone": 1})");
    EXPECT_EQ(Prefs::GetInt("text", 3), 3);
    EXPECT_EQ(Prefs::GetString("future", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("huge"), INT_MAX);

    Prefs::DeleteKey("gone");
    ASSERT_TRUE(Prefs::Save());
    EXPECT_THAT(Stored(), testing::AllOf(HasSubstr("future"), HasSubstr("99999999999"), Not(HasSubstr("gone"))));
}

TEST_F(PrefsTest, SetsEveryUnreadableFileAside) {
    // Whatever the player's progress was, it may still be recovered from these by hand.
    const std::string contents[] = {
        R"({"coins": 12)",
        "",
        "[1]",
        // Its one member is cut, and might read as a smaller number.
        "{\n  \"coins\": 1200",
        DeepJson("[", "]"),
        fmt::format(R"({{"coins": 12, "padding": "{:x<1048576}"}})", ""),
    };
    int number = 0;
    for (const std::string& content : contents) {
        RestartFrom(content);
        const std::string aside = "prefs.json.unreadable-" + std::to_string(++number);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside))) << content.substr(0, 40);
        Prefs::SetInt("coins", 0);
        EXPECT_TRUE(Prefs::Save());
        EXPECT_EQ(ReadFile(Launch.DataDir / aside), content);
    }
}

TEST_F(PrefsTest, ADamagedMemberCostsItselfAloneAndTheStoreIsWrittenAgainAtOnce) {
    struct Damage {
        std::string_view What;
        std::string Odd;   ///< Stands between the two members that are kept.
        std::string After; ///< Follows the members that are kept.
        std::string_view Named;
    };
    const std::string many = [] {
        std::string members;
        for (int number = 0; number < 40; ++number)
            members += "\"x\": 1e999,\n  ";
        return members;
    }();
    const Damage damages[] = {
        {"a lone surrogate", R"("odd": "\ud800",)", "}", R"(not JSON at line 3, column 3, under "odd")"},
        {"a byte that is no UTF-8 in a text", "\"odd\": \"\xFF\",", "}", R"(under "odd")"},
        {"a byte that is no UTF-8 in a name", "\"o\xFF\": 1,", "}", "under \"o\xEF\xBF\xBD\""},
        {"a raw NUL in a text", std::string("\"odd\": \"a\0b\",", 13), "}", R"(under "odd")"},
        {"a raw tab in a text", "\"odd\": \"a\tb\",", "}", R"(under "odd")"},
        {"a bare NaN", R"("odd": NaN,)", "}", R"(under "odd")"},
        {"an unclosed text", R"("odd": "abc,)", "}", R"(under "odd")"},
        {"a stray bracket", R"("odd": 10[3,)", "}", R"(under "odd")"},
        {"a stray brace", R"("odd": 10}3,)", "}", R"(under "odd")"},
        {"a comma within a number", R"("odd": 687,925,)", "}", R"(under "odd")"},
        {"a number out of range", R"("odd": -1e999,)", "}", R"(a number out of range under "odd")"},
        {"numbers out of range by the dozen", many, "}", "30 more members"},
        {"a byte after the object", "", "}x", "after its closing brace, at line 5, column 2"},
        {"a cut in the last member", "", R"(, "odd": "ab)", R"(ends within its last member, "odd")"},
        {"a brace that took a value's place", R"("odd": {)", "}}", R"(held an object under "odd")"},
        {"a name met twice", R"("coins": 3,)", "}", R"(held another member under "coins")"},
        {"a digit turned into a comma", R"("odd": 10,,)", "}", R"(held a number under "odd" that a comma may have)"},
        {"a comma before the closing brace", "", ",\n}", "is damaged"},
    };
    for (const auto& [what, odd, after, named] : damages) {
        const std::string content = "{\n  \"coins\": 12,\n  " + odd + "\n  \"mute\": 1\n" + after;
        RestartFrom(content);
        const std::vector<std::string> warnings = TakeLog(Console::Level::Warning);
        EXPECT_THAT(warnings, Contains(HasSubstr(named))) << what;
        EXPECT_THAT(TakeErrors(), IsEmpty()) << what;
        EXPECT_EQ(Prefs::GetInt("coins"), 12) << what;
        EXPECT_EQ(Prefs::GetInt("mute"), 1) << what;
        EXPECT_FALSE(Prefs::HasKey("odd")) << what;
        // Kept as it was wherever it was no JSON, for whoever would mend it by hand.
        const bool damaged = !what.starts_with("a number") && !what.starts_with("numbers");
        EXPECT_EQ(ReadFile(Launch.DataDir / "prefs.json.unreadable-1"), damaged ? std::optional(content) : std::nullopt)
            << what;
        remove(Launch.DataDir / "prefs.json.unreadable-1");

        StopEngine();
        StartEngine();
        EXPECT_THAT(TakeLog(Console::Level::Warning), IsEmpty()) << what;
        EXPECT_EQ(Prefs::GetInt("coins"), 12) << what;
        EXPECT_EQ(Prefs::GetInt("mute"), 1) << what;
    }

    // Damage to what stands between members costs no more than the members beside it.
    const std::string around[] = {
        "{\n  \"coins\": 12\n  \"mute\": 1\n}\n",                        // a lost comma
        "{\"coins\":12,\"odd\":10x3,\"mute\":1}\n",                      // on one line
        "x\n  \"coins\": 12,\n  \"mute\": 1\n}\n",                       // a spoilt opening brace
        " \n  \"coins\": 12,\n  \"mute\": 1\n}\n",                       // a lost opening brace
        "{\n  \"odd\": 1x33,x  \"coins\": 12,\n  \"mute\": 1\n}\n",      // a spoilt line end
        "{\n  \"odd\": 1x3,\n  \"coins\": 12,\n  \"mute\": 1}\n",        // the brace on the last line
        "{\n  \"coins\": 12,\n  \"mute\": 1,\n",                         // cut at a line's end
        "{\"coins\":12,\"odd\":10\"33,\"mute\":1}\n",                    // a stray quote on one line
        "{\"odd\":\"ab\\\",\"coins\":12,\"mute\":1}",                    // a stray backslash before a quote
        "{\n  \"odd\": 687\n925,\n  \"coins\": 12,\n  \"mute\": 1\n}\n", // a line end within a number
        "{\"coins\":12,\"mute\":1, odd: 5}",                             // a name that lost its quotes
        "{\"odd\":10[3,\"coins\":12,\"mute\":1}",                        // a stray bracket on one line
        "{\"coins\":12,\"odd\":10]3,\"mute\":1}",                        // and its other half
        "{\"coins\":12,\"odd\":10{3,\"mute\":1}\n",                      // a stray brace on one line
        "{\n  \"coins\": 12,\n  \"mute\": 1\n  xx\n}\n",                 // a spoilt line after the last member
        "{\"coins\":12,\"mute\":1}}",                                    // a stray brace after the closing one
        "{\n  \"coins\": 12,\n  \"odd\": 0\n.75,\n  \"mute\": 1\n}\n",   // a line end before a number's point
        "{\n  \"coins\": 12,\n  \"mute\": 1\n  7x\n}\n",                 // a spoilt line that begins with a digit
        "{\n  \"coins\":\n 12,\n  \"odd\": 1x,\n  \"mute\": 1\n}\n",     // a line end after a colon
        "{\"coins\":12,\"odd\":\"ab\",cd\",\"mute\":1}",                 // a stray quote and comma in a text
        "{\"odd\":1[\"coins\":12,\"mute\":1}",                           // a bracket in place of a comma
        "{\"coins\":12,\"\nodd\":1,\"mute\":1}",                         // a line end after a name's quote
        "[\n  \"coins\": 12,\n  \"mute\": 1\n}\n",                       // a bracket for the opening brace
        "{\n  \"odd\": {1,\n  \"coins\": 12,\n  \"mute\": 1\n}\n}",      // a brace where a value begins, one after
        "{\"coins\":12,\"odd\":[1,\"mute\":1,\"x\":2]}",                 // a bracket where a value begins, one later
        "{\n  \"odd\": 10}3,\n  \"coins\": 12,\n  \"mute\": 1\n",        // a stray brace, and the store cut short
        "{\"coins\":12,xx,\"mute\":1}",                                  // bytes of no JSON between two commas
        "{\n  \"coins\": 12,\n  \"mute\": 1\n0\n",                       // the closing brace became a digit
        // What a nested object holds may be the store's own members, which a damaged value took in, but it gives way
        // to those outside it, wherever it stands and whatever else is damaged.
        "{\"odd\":{\n  \"coins\": 12,\n  \"mute\": 1\n}}\n",
        "{\"odd\":{\"coins\":3,\"mute\":1},\"coins\":12}",
        "{\"odd\":{\"x\":{\"coins\":3},\"coins\":12,\"mute\":1},\"mute\":1}",
        "{\"odd\":{\"coins\":3,\"mute\":5},\"coins\":12,\"x\":1x,\"mute\":1}",
        "{\"odd\":{\"a\":1,\"coins\":3,\"b\":2},\"coins\":12,\"x\":1x,\"mute\":1}",
        // A damaged one gives way too.
        "{\"coins\":12,\"mute\":1,\"odd\":{\"a\":1,\"coins\":3,\"mute\":5x}}",
        // Lists and objects are looked into at any depth, each giving way to those nearer the store, whatever stands
        // beside them; and a nested value that is JSON is read on its own, whatever the member holding it is.
        "{\"odd\":[{\n  \"coins\": 12,\n  \"mute\": 1\n}]}",
        "{\"odd\":{\"x\":{\"coins\":3,\"mute\":5}},\"y\":{\"coins\":12,\"mute\":1}}",
        "{\"odd\":{\"a\":1},\"coins\"\n  : 12,\"mute\":1}",
        "{\"odd\":{\n  \"coins\": 12,\n  \"mute\": 1\n}x}",
        "{odd\":{\"coins\":12,\"mute\":1}}",
        "{x\"odd\":{\"coins\":12,\"mute\":1}}",
        "{\"odd\":\n{\"coins\":12,\"mute\":1}}",
        "{\"odd\":{\"coins\":12,\"x\":68}0925,\"mute\":1}",
        // A bracket that opens nothing stands in the way of no member.
        "{\"odd\":{    \"coins\":12,\"mute\":1}",
        // A store within a list, and one that names a member twice, of which the first is kept, though the file
        // is JSON; a zero byte, which the parser would take for the end of the file.
        "[{\"coins\":12,\"mute\":1}]",
        "{\"coins\":12,\"mute\":1,\"coins\":3}",
        std::string("{\"coins\":12,\"odd\":1}\0,\"mute\":1}", 31),
        "{\"coins\":12,\"mute\":1}\n" + std::string(40, '\0'),
        // A comma in place of a blank or line end beside the game's own leaves the number before it whole.
        "{\n  \"coins\": 12,,  \"mute\": 1\n}\n",
        "{\n  \"coins\": 12,\n, \"mute\": 1\n}\n",
        "{\n  \"coins\": 12,\n  \"mute\": 1,}\n",
        // A damaged byte that makes a name another's puts the member out of the order in which the store is written.
        "{\"coins\":3,\"b\":2,\"coins\":12,\"mute\":1}",
        // What stands after a brace where the store may have ended gives way to all before it.
        "{\"odd\":{\"coins\":12},\"mute\":1\n}\n  \"coins\": 3,\n  \"mute\": 5\n}\n",
        // Of two members of one name, the one read as it stands is kept, and of two alike the first: what stands
        // after the store's end may look like members of it.
        "{\"odd\":1x\"coins\":3,\"coins\":12,\"mute\":1}",
        "{\"coins\":12,\"coins\":3,\"x\":1x,\"mute\":1}",
        "{\n  \"coins\": 12,\n  \"mute\": 1\n}\n  \"coins\": 3,\n  \"mute\": 5\n}\n",
        // A nested object over several lines is one member, of the wrong kind, before the store's own or after them.
        "{\n  \"coins\": 12,\n  \"mute\": 1,\n  \"odd\": {\n    \"coins\": 3,\n    \"mute\": 5\n  },\n  \"x\": 1x\n}\n",
        "{\n  \"odd\": {\n    \"coins\": 3,\n    \"mute\": 5\n  },\n  \"coins\": 12,\n  \"x\": 1x,\n  \"mute\": 1\n}\n",
    };
    for (const std::string& content : around) {
        RestartFrom(content);
        TakeLog(Console::Level::Warning);
        EXPECT_EQ(Prefs::GetInt("coins"), 12) << content;
        EXPECT_EQ(Prefs::GetInt("mute"), 1) << content;
        EXPECT_FALSE(Prefs::HasKey("odd")) << content;
        remove(Launch.DataDir / "prefs.json.unreadable-1");
    }

    // A comma after the opening brace costs nothing, but the game never writes one, so the file as it was is kept.
    RestartFrom("{,\n  \"coins\": 12,\n  \"mute\": 1\n}\n");
    EXPECT_THAT(TakeLog(Console::Level::Warning), Contains(HasSubstr("is damaged")));
    EXPECT_EQ(Prefs::GetInt("coins"), 12);
    EXPECT_TRUE(exists(Launch.DataDir / "prefs.json.unreadable-1"));
    remove(Launch.DataDir / "prefs.json.unreadable-1");

    // A text closed by its quote is whole, and damage after it costs nothing of it.
    const std::string afterText[] = {
        "{\"coins\":12,\"name\":\"ab\",xx,\"mute\":1}",
        "{\"coins\":12,\"name\":\"ab\"," + std::string(4, '\0') + ",\"mute\":1}",   // a lost sector
        "{\n  \"coins\": 12,\n  \"name\": \"ab\",\n  \nA==\",\n  \"mute\": 1\n}\n", // the next member's head lost
        "{\n  \"coins\": 12,\n  \"mute\": 1,\n  \"name\": \"ab\"\nx\n",             // the closing brace spoilt
        "{\"coins\":12,\"mute\":1,\"name\":\"ab\"]\n",                              // and on one line
    };
    for (const std::string& content : afterText) {
        RestartFrom(content);
        TakeLog(Console::Level::Warning);
        EXPECT_EQ(Prefs::GetInt("coins"), 12) << content;
        EXPECT_EQ(Prefs::GetInt("mute"), 1) << content;
        EXPECT_EQ(Prefs::GetString("name"), "ab") << content;
        remove(Launch.DataDir / "prefs.json.unreadable-1");
    }
}

TEST_F(PrefsTest, ADamagedStoreThatCannotBeWrittenAgainIsKeptAsideOnceHoweverManyStartsReadIt) {
    // Written again a member to a line, it takes more than it does, and more than the game's other files.
    std::string content = R"({"coins":12,"odd":1x)";
    for (int member = 0; member < 100; ++member)
        content += fmt::format(R"(,"m{}":1)", member);
    content += "}";
    StopEngine();
    ASSERT_FALSE(WriteFile(File(), content));
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{content.size(), usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    for (int start = 0; start < 2; ++start) {
        setrlimit(RLIMIT_FSIZE, &tight);
        StartEngine();
        EXPECT_EQ(Prefs::GetInt("coins"), 12);
        EXPECT_THAT(TakeLog(Console::Level::Warning),
                    Contains(HasSubstr("kept as prefs.json.unreadable-1, and it stays as it was")));
        StopEngine();
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Could not save")));
    }
    EXPECT_EQ(ReadFile(Launch.DataDir / "prefs.json.unreadable-1"), content);
    EXPECT_FALSE(exists(Launch.DataDir / "prefs.json.unreadable-2"));
    EXPECT_EQ(Stored(), content);
    // Not a second name for the store, which whatever writes it in place would change.
    EXPECT_EQ(hard_link_count(File()), 1);
    StartEngine();
}

TEST_F(PrefsTest, WhatIsKeptAsideIsTheFileAsItWasNotAnotherNameForWhatMayChange) {
    // The store is a link to a file elsewhere, and cannot be written again, as a folder stands where its draft would.
    const std::string content = R"({"coins":12,"odd":1x,"mute":1})";
    StopEngine();
    ASSERT_FALSE(WriteFile(Launch.DataDir / "elsewhere.json", content));
    create_symlink("elsewhere.json", File());
    create_directory(Launch.DataDir / "prefs.json.new");
    for (int start = 0; start < 2; ++start) {
        StartEngine();
        EXPECT_EQ(Prefs::GetInt("coins"), 12);
        TakeLog(Console::Level::Warning);
        StopEngine();
        TakeErrors();
    }
    const std::filesystem::path aside = Launch.DataDir / "prefs.json.unreadable-1";
    EXPECT_TRUE(is_regular_file(symlink_status(aside)));
    EXPECT_FALSE(exists(Launch.DataDir / "prefs.json.unreadable-2"));
    ASSERT_FALSE(WriteFile(Launch.DataDir / "elsewhere.json", "{}"));
    EXPECT_EQ(ReadFile(aside), content);
    remove(Launch.DataDir / "prefs.json.new");
    StartEngine();
}

TEST_F(PrefsTest, AStoreReadNearItsBoundIsStillReadAfterASave) {
    std::string members;
    for (int key = 0; members.size() < 1'000'000; ++key)
        members += fmt::format(R"("{:06}":1,)", key);
    RestartFrom(fmt::format(R"({{{}"coins":12}})", members));
    Prefs::SetInt("coins", 13);
    ASSERT_TRUE(Prefs::Save());
    StopEngine();
    StartEngine();
    EXPECT_EQ(Prefs::GetInt("coins"), 13);
    EXPECT_EQ(Prefs::GetInt("000000"), 1);

    Prefs::SetString("padding", std::string(100'000, 'x'));
    EXPECT_FALSE(Prefs::Save());
    StopEngine();
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("it would hold more than the 1048576 bytes")));
    StartEngine();
    EXPECT_EQ(Prefs::GetInt("coins"), 13);
}

TEST_F(PrefsTest, FullDiskLeavesTheOldFileAndALaterSaveCatchesUp) {
    RestartFrom(R"({"coins": 12})");
    Prefs::SetString("long", std::string(1000, 'x'));

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = Prefs::Save();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not save " + File().string() + ".new: File too large")));
    EXPECT_EQ(Stored(), R"({"coins": 12})");
    EXPECT_TRUE(Prefs::Save());
    EXPECT_THAT(Stored(), HasSubstr("xxx"));
}

TEST_F(PrefsTest, NamesTheFileThatCouldNotBeWritten) {
    int count = 0;
    for (const std::string blocked : {"prefs.json.new", "prefs.json"}) {
        remove(Launch.DataDir / blocked);
        create_directories(Launch.DataDir / blocked / "inside");
        Prefs::SetInt("count", ++count);
        EXPECT_FALSE(Prefs::Save());
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr(fmt::format("{}: Is a directory", (Launch.DataDir / blocked).string()))));
        remove_all(Launch.DataDir / blocked);
        EXPECT_TRUE(Prefs::Save());
    }
}

TEST_F(PrefsTest, RefusesANumberThatItCouldNotWriteBack) {
    Prefs::SetFloat("ratio", std::numeric_limits<float>::infinity());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a finite number")));
    EXPECT_FALSE(Prefs::HasKey("ratio"));
}

TEST_F(PrefsTest, KillDuringASaveLeavesAWholeFile) {
    Prefs::SetString("bulk", std::string(200'000, 'x'));
    ASSERT_TRUE(Prefs::Save());
    for (int round = 0; round < 20; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        for (int count = 0; saver == 0; ++count) {
            Prefs::SetInt("count", count);
            Prefs::Save();
        }
        usleep(1000 + 700 * round);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        StopEngine();
        StartEngine();
        ASSERT_EQ(Prefs::GetString("bulk").size(), 200'000u);
    }
}

} // namespace
