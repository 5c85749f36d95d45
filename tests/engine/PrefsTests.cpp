#include "engine/core/Files.h"
#include "engine/prefs/Prefs.h"
#include "support/DeepJson.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <limits>

using testing::ElementsAre;
using testing::HasSubstr;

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
        // More numbers out of range than are each dropped alone.
        [] {
            std::string many = "{";
            for (int number = 0; number < 17; ++number)
                many += R"("x": 1e999, )";
            return many + R"("coins": 12})";
        }(),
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
