/*
 * Checks the services around the game on simulated devices: videos, feedback, developer keys,
 * analytics, reminders, permissions and recording. A test picks a device, sets any configuration
 * before that, and then acts through the screens or fires events. Results are read from events,
 * from the log or from the files in the data folder. Faults are switched on to make a service fail
 * on demand, and the errors they cause are collected by the test.
 */
#include "BrambleFramework/settings/BrambleManager.h"
#include "ServicesTest.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/TextInput.h"
#include "game/devtools/DebugInput.h"
#include "game/foundation/Stats.h"
#include "game/gameplay/knockout/Revive.h"
#include "game/gameplay/player/Player.h"
#include "game/menus/MainCanvas.h"
#include "game/services/AdManager.h"
#include "game/services/Notify.h"
#include "game/services/Permit.h"
#include "game/services/RecordManager.h"
#include "platform/Faults.h"
#include "platform/JsonFile.h"
#include "platform/notifications/Notifications.h"
#include "support/EventSpy.h"

#include <nlohmann/json.hpp>

namespace {

// Starts its tests at an open revive offer, with the video cooldown over up to that point.
class Videos : public ServicesTest {
protected:
    /// Ends long runs without a shield until the game offers a revive.
    void SetUp() override {
        SwitchOn(Device::Android);
        // The offer does not come after every run, hence the repeated tries. If none brings it,
        // the failure here keeps the test body from running.
        for (int run = 0; run < 30; ++run) {
            StartRun();
            Stats::TotalKO = 10;
            Advance(31);
            Player::ForceKnockout("Test");
            Tap("KnockoutMenu/BtnSkip");
            // A run ends either in the offer or out of action; waiting for both avoids hanging on
            // a run without an offer.
            ASSERT_TRUE(RunUntil([] { return FindUi("ReviveMenu") || !MainCanvas::IsAction(); }));
            if (FindUi("ReviveMenu"))
                return;
            // The restart is fired as an event instead of tapped, so the old game-over screen is
            // removed by hand.
            EventManager::FireRestart();
            FindUi("GameOverMenu")->Destroy();
            // The game-over screen may have offered a video for coins.
            WaitOutTheCooldown();
        }
        FAIL() << "no revive was offered";
    }

    void WaitOutTheCooldown() {
        // Coarser frames get through the two minutes in about 1200 steps. The usual length is put
        // back, as later checks depend on it.
        FrameTime = 0.1f;
        EXPECT_TRUE(RunUntil(AdManager::IsCooldownComplete, 200));
        FrameTime = Runtime::HeadlessFrameTime;
    }
};

TEST_F(Videos, AWatchedOneRevives) {
    Tap("ReviveMenu/BtnAd");
    // Escape must neither end the video nor close the offer beneath it.
    PressKey(Key::Escape);
    RunSeconds(4.8);
    EXPECT_TRUE(FindUi("VideoCard/BtnSkip"));
    EXPECT_TRUE(FindUi("ReviveMenu"));
    EXPECT_TRUE(RunUntil(MainCanvas::IsGameplay, 3));
    EXPECT_FALSE(AdManager::IsVideoShowing());
    EXPECT_EQ(Revive::Claims, 1);
}

TEST_F(Videos, ASkippedOrFailedOneDoesNotAndTheNextOfferHasToWait) {
    // The cooldown counts from the offer, which the last check relies on.
    const double offered = Time::Now();
    EventSpy ends(EventManager::OnVideoEnd);
    Tap("ReviveMenu/BtnAd");
    RunSeconds(4);
    Tap("VideoCard/BtnSkip");
    RunFrames(3);
    EXPECT_EQ(ends.Last().Result, VideoResult::Skipped);

    Faults::Set(Fault::ShowVideo);
    // After a skipped video the offer is still open and can be tapped again.
    Tap("ReviveMenu/BtnAd");
    RunFrames(3);
    EXPECT_EQ(ends.Last().Result, VideoResult::Failed);
    EXPECT_EQ(TakeErrors().size(), 2u);

    PressKey(Key::Escape);
    EXPECT_TRUE(RunUntil([] { return !MainCanvas::IsAction(); }));
    EXPECT_EQ(Revive::Claims, 0);

    WaitOutTheCooldown();
    // Neither the skip nor the failure has prolonged the wait: 120 seconds from the offer, give or
    // take two of the coarse frames.
    EXPECT_NEAR(Time::Now() - offered, 120, 0.2);
}

class DeviceServices : public ServicesTest {
protected:
    void OpenFeedback(Device device) {
        SwitchOn(device);
        StartRun();
        EndRun();
        Tap("BtnOptions");
        Tap("BtnBug");
    }

    std::vector<Json> Reports() const {
        std::vector<Json> reports;
        std::error_code missing;
        // With an error code the iterator of a missing folder is simply empty instead of throwing,
        // so no folder means no reports.
        for (const auto& file : std::filesystem::directory_iterator(Launch.DataDir / "feedback", missing))
            reports.push_back(Json::parse(*ReadFile(file)));
        return reports;
    }
};

TEST_F(DeviceServices, FeedbackNeedsBothFieldsAndSurvivesAFailedSend) {
    OpenFeedback(Device::Desktop);
    EventSpy waits(EventManager::OnWait);
    Tap("IptDesc");
    Type("It was stuck");
    Tap("BtnSend");
    // With the summary still blank, the tap does not even start a send.
    EXPECT_EQ(waits.Count(), 0);

    Tap("IptSumm");
    Type("Crusher");
    Faults::Set(Fault::Feedback);
    Tap("BtnSend");
    WaitFor("ModalMsgMenu/BtnOk");
    // None of the messages shown so far may have claimed success.
    for (int wait = 0; wait < waits.Count(); ++wait)
        EXPECT_NE(waits.At(wait).LocKey, "FbkDone");
    Tap("ModalMsgMenu/BtnOk");
    WaitFor("BtnSend");
    // The text must still be there, so that the player can send again without retyping.
    EXPECT_EQ(FindUi("IptDesc")->Get<TextInput>()->Value, "It was stuck");
    EXPECT_TRUE(Reports().empty());

    Faults::Set(Fault::Feedback, false);
    Tap("BtnSend");
    ASSERT_TRUE(Closes("FeedbackMenu"));
    EXPECT_EQ(waits.Last().LocKey, "FbkDone");
    EXPECT_TRUE(Closes("WaitMenu"));
    ASSERT_EQ(Reports().size(), 1u);
    const std::string report = Reports()[0].dump();
    for (const char* part : {"\"Crusher\"", "\"It was stuck\"", "\"Platform.Version\""}) {
        EXPECT_NE(report.find(part), std::string::npos) << part;
        // The first and last match are the same, so each part occurs exactly once. The check
        // before it is needed, as two failed searches are equal too.
        EXPECT_EQ(report.find(part), report.rfind(part)) << part;
    }
}

TEST_F(DeviceServices, TheDeveloperKeysAreOffWhileTheFeedbackFormIsOpen) {
    OpenFeedback(Device::Editor);
    const DebugInput* keys = Scene::Find<DebugInput>();
    ASSERT_TRUE(keys);
    EXPECT_FALSE(keys->IsEnabled());
    Tap("FeedbackMenu/BtnClose");
    // The keys are back as soon as the form is told to close, before the test waits for it to go.
    EXPECT_TRUE(keys->IsEnabled());
    EXPECT_TRUE(Closes("FeedbackMenu"));
}

TEST_F(DeviceServices, ARunReachesTheAnalytics) {
    SwitchOn(Device::Desktop);
    StartRun(GameMode::Challenge);
    EndRun();
    Restart();
    // A second mode, so that a value left over from the first run would show.
    StartRun(GameMode::Royale);
    Advance(7);
    // Set before the run ends, since the line expected in the log comes from that end.
    BrambleManager::Settings().DbgGame = true;
    EndRun();
    EventManager::FireReward(RewardEventArgs("quest"));

    EXPECT_THAT(TakeLog(Console::Level::Info),
                testing::Contains(testing::MatchesRegex(
                    "Analytics event zq.gameover result was Ok with data avataridx=0, reason=test, run=7, "
                    "victories=0, usedshield=False, time=[0-9.]+, mode=royale")));
    // A missing file becomes an empty text and fails the checks below instead of stopping the
    // test.
    const std::string sent = ReadFile(Launch.DataDir / "analytics.jsonl").value_or("");
    for (const char* part : {R"("levelstart":1)", R"("mode":"challenge")", "zq.reward", R"("source":"quest")"})
        EXPECT_NE(sent.find(part), std::string::npos) << part;
}

TEST_F(DeviceServices, OnlyTheFirstReminderIgnoresTheOptionAndSwitchingItOffCancelsAll) {
    SwitchOn(Device::Android);
    StartUp();
    const auto pending = [this] { return Json::parse(ReadFile(Launch.DataDir / "notifications.json").value()).size(); };
    Settings::SetNotify(false);
    Notify::Schedule(3600, "Zonk");
    Notify::Schedule(3600, "Zonk");
    // Of two reminders requested with the option off, the first is kept and the second dropped.
    EXPECT_EQ(pending(), 1u);

    Settings::SetNotify(true);
    EventSpy delivered(Notifications::OnDelivered);
    Notify::Schedule(0, "Err");
    // Delivery depends on real time, not on simulated frames.
    ASSERT_TRUE(RunUntilReally([&] { return delivered.Count() == 1; }));
    EXPECT_EQ(delivered.Last().Title, "Tumblerun");
    EXPECT_EQ(delivered.Last().Message, "Error");
    Settings::SetNotify(false);
    // The reminder an hour ahead was still waiting and is cancelled with the switch.
    EXPECT_EQ(pending(), 0u);
}

TEST_F(DeviceServices, ScreamAsksForTheMicrophonePermission) {
    // Only the camera is refused, so one test sees both answers.
    Configure(R"({"permissions": {"refuse": {"CAMERA": true}}})");
    SwitchOn(Device::Android);
    Boot();
    EventSpy answers(EventManager::OnPermit);
    Tap("BtnMode");
    Tap("BtnScream");
    RunFrames(2);
    ASSERT_EQ(answers.Count(), 1);
    EXPECT_TRUE(answers.Last().Granted && Permit::RecordAudio);
    EXPECT_EQ(Settings::Mode, GameMode::Scream);

    Permit::Request(PermitCode::CAMERA);
    RunFrames(2);
    EXPECT_EQ(answers.Last().Perm, PermitCode::CAMERA);
    EXPECT_FALSE(answers.Last().Granted || Permit::Camera);
    Permit::Request(PermitCode::READ_CALENDAR);
    RunFrames(2);
    // The calendar request gets no answer event; the two counted are the microphone's and the
    // camera's.
    EXPECT_EQ(answers.Count(), 2);
}

TEST_F(DeviceServices, AnOldAndroidIsNotAskedForPermissions) {
    // Android asks for permissions at run time from version 6 on. On 5.1 the mode is chosen
    // straight away, and the flag for the microphone stays false.
    Configure(R"({"device": {"android": "Android OS 5.1"}})");
    SwitchOn(Device::Android);
    Boot();
    ChooseMode(GameMode::Scream);
    EXPECT_EQ(Settings::Mode, GameMode::Scream);
    EXPECT_FALSE(Permit::RecordAudio);
}

TEST_F(DeviceServices, TheRecordingSwitchKeepsTheShareScreenShut) {
    SwitchOn(Device::Desktop);
    Boot();
    EXPECT_EQ(RecordManager::ScreenMin, 540);
    EXPECT_EQ(RecordManager::RefResMin, 1080);
    // While this is on, a share event must not open the menu.
    RecordManager::Record = true;
    EventManager::FireShare();
    EXPECT_FALSE(FindUi("ShareMenu"));
}

} // namespace
