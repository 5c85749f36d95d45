/*
 * Drives the local ads, analytics, feedback, notification, permission and sharing services in an
 * engine set up as Android. Answers come over later frames, so a test makes its request, runs
 * frames and then checks what the callbacks or events gathered. Several services also keep files
 * in the data folder, which tests read back, or fill beforehand with entries of the wrong kind.
 * Calling `Install` in mid-test plays the part of a restart: what the service still knows after it
 * has come from its file.
 */
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "platform/Faults.h"
#include "platform/JsonFile.h"
#include "platform/ads/VideoCard.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Identity.h"
#include "platform/feedback/ReportClient.h"
#include "platform/notifications/Notifications.h"
#include "platform/permissions/Permissions.h"
#include "platform/sharing/ShareChooser.h"
#include "support/EngineTest.h"
#include "support/EventSpy.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Outside the fixture because the handlers that fill it are turned into plain function pointers by
// the unary `+`, and such lambdas can capture nothing.
std::vector<std::string> Noted;

// The fixture is itself the ads listener, and notes how each video ended in the order the endings
// arrive.
class LocalDeviceServices : public EngineTest, public VideoAdsListener {
protected:
    // The platform and settings go in before the engine starts. Tests below rely on them: the 1000
    // bytes bound the analytics files, CAMERA is the permission that gets refused, and a report
    // must mention Android.
    void SetUp() override {
        Launch.Platform = Device::Android;
        Configure(R"({"analytics": {"maxBytes": 1000}, "permissions": {"refuse": {"CAMERA": true}}})");
        StartEngine();
    }

    // A missing file reads as empty text, so a check on its content fails without an exception.
    std::string Stored(const std::filesystem::path& name) const { return ReadFile(Launch.DataDir / name).value_or(""); }

    void OnAdsReady(const std::string&) override {}
    void OnAdsError(const std::string&) override {}
    void OnAdsStart(const std::string&) override {}
    void OnAdsFinish(const std::string&, VideoOutcome outcome) override { Outcomes.push_back(outcome); }

    std::vector<VideoOutcome> Outcomes;
};

TEST_F(LocalDeviceServices, AVideoStopsTheGameAndEndsExactlyOnce) {
    VideoAds& ads = VideoAds::Get();
    ads.AddListener(*this);
    ads.Initialise("game", false);
    RunFrames();
    EXPECT_FALSE(ads.IsReady("video_unknown"));

    // A scale other than 1 shows that the end of the video brings back the earlier value and not a
    // fixed one.
    Time::Scale = 0.5f;
    ads.Show("video_revive");
    // The video lasts about five seconds: it still shows after 4.9 and is over by 5.1. It has to
    // run on while the game's time scale is 0.
    RunSeconds(4.9);
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_EQ(Time::Scale, 0);
    RunSeconds(0.2);
    EXPECT_EQ(Time::Scale, 0.5f);

    // Three more ways to end: a skip, a card destroyed from outside, and a fault set before the
    // show. The last two both count as `Failed`, and a second report of any ending would lengthen
    // the list.
    ads.Show("video_coins");
    Scene::Find<VideoCard>()->ClkSkip();
    RunFrames(2);
    ads.Show("video_coins");
    Scene::Find<VideoCard>()->Owner().Destroy();
    RunFrames(2);
    Faults::Set(Fault::ShowVideo);
    ads.Show("video_coins");
    RunFrames(2);

    using enum VideoOutcome;
    EXPECT_THAT(Outcomes, ElementsAre(Finished, Skipped, Failed, Failed));
    EXPECT_FALSE(ads.IsShowing());
    ads.RemoveListener(*this);
}

// Each line takes over 70 bytes, so 50 of them far exceed the 1000 allowed to both files together,
// and old ones must go. The lone `\xff` is not valid UTF-8 and is stored as the replacement
// character.
TEST_F(LocalDeviceServices, AnalyticsKeepsTheNewestLinesWithinItsLimit) {
    for (int run = 0; run < 50; ++run)
        ASSERT_EQ(Analytics::Get().Send("zq.gameover", {{"run", run}, {"reason", "a\"\n\xff"}, {"shield", true}}),
                  AnalyticsResult::Ok);
    EXPECT_THAT(Stored("analytics.jsonl"),
                testing::EndsWith(R"("event":"zq.gameover","data":{"run":49,"reason":"a\"\n�","shield":true}})"
                                  "\n"));
    EXPECT_LE(Stored("analytics.jsonl").size() + Stored("analytics.old.jsonl").size(), 1000u);
    // The name alone is 600 bytes, below the total of 1000, yet one event of that size is turned
    // away.
    EXPECT_EQ(Analytics::Get().Send(std::string(600, 'x'), {}), AnalyticsResult::SizeLimitReached);
}

TEST_F(LocalDeviceServices, AReportIsWrittenOrSaidToHaveFailed) {
    ReportClient& client = ReportClient::Get();
    client.Configure();
    UserReport report;
    // The callback replaces the whole report, so the field can be added only once it has run.
    client.CreateReport([&](UserReport created) { report = created; });
    RunFrames();
    report.Fields.push_back({"Description", "It fell through the floor"});

    std::vector<bool> results;
    const std::filesystem::path folder = Launch.DataDir / "feedback";
    // A plain file where the folder belongs makes the first attempt fail; the second finds it
    // removed. `WriteFile` gives something false on success, unlike `WriteJson`.
    ASSERT_FALSE(WriteFile(folder, "a file in the folder's place"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0)
            remove(folder);
        client.SendReport(report, [&](bool success, const UserReport&) { results.push_back(success); });
        RunFrames();
    }
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_THAT(Stored(*std::filesystem::directory_iterator(folder)),
                testing::AllOf(HasSubstr("through the floor"), HasSubstr("Android"), HasSubstr(InstallIdentifier())));
}

TEST_F(LocalDeviceServices, NotificationsOutliveARestartButNotACancel) {
    Notifications::OnDelivered.Subscribe(+[](const Notification& shown) { Noted.push_back(shown.Message); });
    ASSERT_FALSE(WriteFile(Launch.DataDir / "notifications.json", R"([3, {"due": "soon"}])"));
    Notifications::Get().Schedule({0, "Tumblerun", "cancelled"});
    Notifications::Get().CancelAll();
    Notifications::Get().Schedule({3600, "Tumblerun", "much later"});
    Notifications::Get().Schedule({0.05, "Tumblerun", "gift"});

    // The second round finds `Noted` already filled, so its three frames are there to catch a gift
    // delivered twice.
    for (int start = 0; start < 2; ++start) {
        Notifications::Install({});
        Notifications::Get().Resume();
        EXPECT_TRUE(RunUntilReally([] { return !Noted.empty(); }));
        RunFrames(3);
    }
    EXPECT_THAT(Noted, ElementsAre("gift"));
    EXPECT_THAT(Stored("notifications.json"), HasSubstr("much later"));
}

// Due times in the file are seconds since 1970, so 1 to 400 are long past and 4e9 lies in 2096.
TEST_F(LocalDeviceServices, AllThatAreDueGoAtOnceAndOnlyTheSoonestFewWait) {
    const std::filesystem::path file = Launch.DataDir / "notifications.json";
    const auto notice = [](double due, const std::string& message) {
        return Json{{"due", due}, {"title", "Tumblerun"}, {"message", message}};
    };
    Json list = Json::array({notice(4e9, "in 2096")});
    for (int due = 1; due <= 400; ++due)
        list.push_back(notice(due, std::to_string(due)));
    ASSERT_TRUE(WriteJson(file, list));

    const EventSpy delivered(Notifications::OnDelivered);
    Notifications::Install({});
    Notifications::Get().Resume();
    RunFrames();
    ASSERT_EQ(delivered.Count(), 400);
    EXPECT_EQ(delivered.At(0).Message, "1");
    EXPECT_EQ(delivered.Last().Message, "400");
    list = Json::parse(ReadFile(file).value());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["message"], "in 2096");
    RunFrames(3);
    EXPECT_EQ(delivered.Count(), 400);

    // With the one for 2096 this makes 71 waiting, of which the 64 soonest stay. Hours 65 to 70
    // and 2096 drop out, and although scheduled latest first, the file ends up soonest first.
    for (int hours = 70; hours >= 1; --hours)
        Notifications::Get().Schedule({hours * 3600.0, "Tumblerun", std::to_string(hours)});
    list = Json::parse(ReadFile(file).value());
    ASSERT_EQ(list.size(), 64u);
    EXPECT_EQ(list.front()["message"], "1");
    EXPECT_EQ(list.back()["message"], "64");
}

TEST_F(LocalDeviceServices, SchedulingDoesNotReadTheListAgain) {
    const std::filesystem::path file = Launch.DataDir / "notifications.json";
    Notifications::Install({});
    Notifications::Get().Resume();
    Notifications::Get().Schedule({3600, "Tumblerun", "first"});
    // Only this game writes the list, so what appears there since must have come from elsewhere.
    ASSERT_TRUE(WriteJson(file, Json::array({{{"due", 4e9}, {"title", "Tumblerun"}, {"message", "planted"}}})));
    // Writes the list from memory, which brings "first" back and wipes out "planted".
    Notifications::Get().Schedule({7200, "Tumblerun", "second"});
    const std::string stored = Stored(file.filename());
    EXPECT_THAT(stored, testing::AllOf(HasSubstr("first"), HasSubstr("second"), Not(HasSubstr("planted"))));
}

// Of the four entries only the string can be a permission. It still counts as granted, and the
// file is rewritten with it alone.
TEST_F(LocalDeviceServices, AListKeepsOnlyWhatItCanHoldAndIsCutToThat) {
    const std::string microphone = "android.permission.RECORD_AUDIO";
    ASSERT_FALSE(
        WriteFile(Launch.DataDir / "permissions.json", fmt::format(R"([0, "{}", {{"a": [1]}}, null])", microphone)));
    Permissions::Install({});
    EXPECT_TRUE(Permissions::Get().IsGranted(microphone));
    EXPECT_EQ(Json::parse(Stored("permissions.json")), Json::array({microphone}));
    EXPECT_THAT(TakeLog(Console::Level::Warning), ElementsAre(HasSubstr("permissions.json is cut down to the 1")));
}

TEST_F(LocalDeviceServices, PermissionsAreGrantedAFrameLaterUnlessRefused) {
    const std::string microphone = "android.permission.RECORD_AUDIO";
    std::vector<bool> answers;
    for (const std::string& permission : {microphone, std::string("android.permission.CAMERA")})
        Permissions::Get().Request(permission, [&](bool granted) { answers.push_back(granted); });
    // Asked before any frame has run, so even the permission about to be granted is not yet held.
    EXPECT_FALSE(Permissions::Get().IsGranted(microphone));
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(true, false));
    Permissions::Install({});
    EXPECT_TRUE(Permissions::Get().IsGranted(microphone));
}

TEST_F(LocalDeviceServices, SharingOpensTheFileOrElseAWebLink) {
    Application::OnOpenLink.Subscribe(+[](const std::string& link) { Noted.push_back(link); });
    const std::filesystem::path gif = Temp.Path() / "a $(b);é.gif";
    ASSERT_FALSE(WriteFile(gif, "GIF89a"));
    // Given both, the file wins over the link. In its name the space and signs are
    // percent-encoded, and é becomes its two UTF-8 bytes, `%C3%A9`.
    ShareChooser::Get().Share({.Link = "https://example.com/game", .File = gif});
    ShareChooser::Get().Share({.Link = "https://example.com/gifs/abc"});
    // Neither a file nor a web link, so nothing is opened and `Noted` holds two entries for three
    // calls.
    ShareChooser::Get().Share({.Link = "--help"});
    RunFrames();
    EXPECT_THAT(Noted, ElementsAre("file://" + Temp.Path().string() + "/a%20%24%28b%29%3B%C3%A9.gif",
                                   "https://example.com/gifs/abc"));
}

} // namespace
