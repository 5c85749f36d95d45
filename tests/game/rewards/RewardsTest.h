#pragma once

#include "BrambleFramework/time/ServerTime.h"
#include "engine/ui/graphics/Text.h"
#include "support/GameTest.h"
#include "support/LocalPort.h"
#include "support/OwnProcess.h"

/// The real game over several launches on one data folder, with a time server whose clock the test sets.
class RewardsTest : public GameTest {
protected:
    static constexpr double Hour = 3600;
    /// The moment from which a session's `serverTime` counts: noon of the build day, as a time server is believed only
    /// from the build on.
    static DateTime Noon() { return ServerTime::BuildDay().AddSeconds(12 * Hour); }

    void SetUp() override {}

    /// Boots, plays and quits in a process of its own, as the managers start once a process. With `serverTime`, in
    /// seconds after `Noon`, the clock is trusted.
    void Session(std::optional<double> serverTime, const std::function<void()>& play) {
        InOwnProcess([&] {
            const LocalPort server(SOCK_DGRAM);
            if (serverTime)
                Configure(Format(R"({{"time": {{"host": "127.0.0.1", "port": {0}}} }})", server.Number));
            StartEngine();
            StartUp();
            if (serverTime) {
                server.AnswerDatagram(NtpReply(NtpClock(Noon().AddSeconds(*serverTime))));
                EXPECT_TRUE(RunUntilReally(Settings::IsServerTime));
            }
            Boot();
            play();
            StopEngine();
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        });
    }

    /// Ends the run, and waits until the offers and whatever follows them have come.
    void EndRunAndLook() {
        EndRun();
        RunSeconds(1.4);
    }

    void PlayARun() {
        StartRun();
        EndRunAndLook();
    }

    /// Closes whatever followed the offers.
    void Dismiss() {
        PressKey(Key::Escape);
        WaitFor("BtnRestart");
    }

    void AwaitShowers() {
        ASSERT_TRUE(RunUntil([] { return !FindUi("CoinShower") && !FindUi("ShieldShower"); }));
    }

    /// Goes to the background and comes back, as when a link is followed.
    void LeaveAndReturn() {
        Engine->SetFocus(false);
        Engine->SetFocus(true);
    }

    static std::string TextOf(std::string_view element) {
        const SceneObject* object = FindUi(element);
        const Text* text = object ? object->GetInChildren<Text>() : nullptr;
        return text ? text->Value : "(no such text)";
    }
};
