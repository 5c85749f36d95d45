/*
 * Walks through the title screen's dialogs in a booted game, opening them by event or by tap and
 * closing them by button or by the back key. Results are read from what is on screen through
 * FindUi, CanTap and TextOf, and from spies on outgoing events. Dialogs take time to come and go,
 * so most checks that one has gone follow a wait of about half a second.
 */
#include "BrambleFramework/localisation/Loc.h"
#include "engine/core/Config.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/Stats.h"
#include "game/foundation/currency/Shields.h"
#include "game/foundation/events/EventManager.h"
#include "game/menus/MainCanvas.h"
#include "game/menus/dialogs/WhatsNewMenu.h"
#include "game/rewards/avatars/Avatars.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

using testing::HasSubstr;

namespace {

class MenuTest : public GameTest {
protected:
    // Gives the first Text found in the element or below it. The element must be on screen, as the
    // result of FindUi is used without a check.
    static std::string TextOf(std::string_view name) { return FindUi(name)->GetInChildren<Text>()->Value; }

    void Back() {
        PressKey(Key::Escape);
        RunSeconds(0.5);
    }

    // The new platform takes effect at the next engine start, so the caller has to Boot again
    // afterwards.
    void RelaunchOn(Device platform) {
        StopEngine();
        Launch.Platform = platform;
        StartEngine();
    }
};

TEST_F(MenuTest, EveryDialogClosesByItsButtonAndByTheBackKey) {
    Boot();
    EXPECT_EQ(WhatsNewMenu::GetPlayedVersion(), 26);
    // Each row pairs the name of the dialog's root with the event that opens it. ModalMsgMenu is
    // reached through the end of the challenges, which reports itself in a message box.
    const std::pair<const char*, void (*)()> dialogs[] = {
        {"ModeMenu", EventManager::FireModeMenu},
        {"OptionsMenu", EventManager::FireOptions},
        {"LanguageMenu", EventManager::FireLanguage},
        {"CreditsMenu", EventManager::FireCredits},
        {"StatsMenu", EventManager::FireStats},
        {"RecordMenu", EventManager::FireRecord},
        {"AvatarInfoMenu", EventManager::FireAvatarInfo},
        {"ModalMsgMenu", [] { EventManager::FireChallenge({Chal::End, 0}); }},
        {"QuitMenu", EventManager::FireQuitMenu},
    };
    for (const auto& [name, open] : dialogs) {
        // Each dialog is opened twice, because the button and the back key are separate ways out
        // and both must leave the title usable.
        open();
        Tap(Format("{0}/BtnClose", name));
        RunSeconds(0.5);
        EXPECT_FALSE(FindUi(name)) << name;
        open();
        RunSeconds(0.5);
        Back();
        EXPECT_FALSE(FindUi(name)) << name;
        // One press must close the dialog and stop there. If it also reached the title underneath,
        // the quit dialog would appear.
        EXPECT_FALSE(FindUi("QuitMenu")) << name;
    }
    // With nothing left open, the same key now brings up the quit dialog.
    Back();
    Tap("BtnQuit");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(MenuTest, ADialogOpenedFromAnotherHidesItUntilItCloses) {
    Boot();
    EventManager::FireOptions();
    const auto options = [] { return FindUi("OptionsMenu")->Get<CanvasGroup>()->Alpha; };
    Tap("OptionsMenu/BtnStats");
    RunSeconds(0.5);
    // The lower dialog still exists but is transparent and takes no taps, so it can return as it
    // was.
    EXPECT_EQ(options(), 0);
    EXPECT_FALSE(CanTap("OptionsMenu/BtnLanguages"));
    Back();
    EXPECT_FALSE(FindUi("StatsMenu"));
    EXPECT_EQ(options(), 1);
    // Opening a second dialog from the restored one shows that it came back usable and can be
    // hidden again.
    Tap("OptionsMenu/BtnLanguages");
    RunSeconds(0.5);
    EXPECT_EQ(options(), 0);
}

TEST_F(MenuTest, EachModeButtonChoosesItsModeAndTheTitleShowsItsResult) {
    Boot();
    // Looping over the enum brings a newly added mode under this test as well.
    for (const GameMode mode : EnumValues<GameMode>()) {
        ChooseMode(mode);
        EXPECT_EQ(Settings::Mode, mode);
        EXPECT_EQ(TextOf("ModeResult"), mode == GameMode::Challenge ? "Level 1/1250" : "Best 0");
    }
}

// The parameter says whether the permission is refused.
class MicrophonePermissionTest : public MenuTest, public testing::WithParamInterface<bool> {};

TEST_P(MicrophonePermissionTest, DecidesWhetherAPhoneGetsScream) {
    const bool refused = GetParam();
    // The refusal has to be configured before the relaunch, so that the engine starts with it.
    if (refused)
        Configure(R"({"permissions": {"refuse": {"RECORD_AUDIO": true}}})");
    RelaunchOn(Device::Android);
    Boot();
    Tap("BtnMode");
    Tap("BtnScream");
    RunSeconds(1);
    // When refused, the mode stays at Versus and the menu stays open for another choice; when
    // granted, Scream is chosen and the menu closes.
    EXPECT_EQ(Settings::Mode, refused ? GameMode::Versus : GameMode::Scream);
    EXPECT_EQ(FindUi("ModeMenu") != nullptr, refused);
}

INSTANTIATE_TEST_SUITE_P(Refused, MicrophonePermissionTest, testing::Bool());

TEST_F(MenuTest, TheFanOutTogglesTheShieldWhenThereIsOne) {
    Boot();
    EventManager::FireFanout();
    // A second event straight after the first must neither close the menu nor stack another: one
    // tap on BtnFanout below is enough to remove it.
    EventManager::FireFanout();
    WaitFor("BtnOptions");
    EXPECT_FALSE(CanTap("TglShield"));
    RunSeconds(0.1);
    Tap("BtnFanout");
    RunSeconds(0.5);
    EXPECT_FALSE(FindUi("FanoutMenu"));

    Shields::Add(1);
    Tap("BtnFanout");
    Tap("TglShield");
    EXPECT_FALSE(Shields::UseShield);
    EXPECT_FALSE(FindUi("BtnRecord"));
    // The toggle was switched off above, so starting a run must leave the shield unspent.
    StartRun();
    EXPECT_EQ(Shields::Total, 1);
    EXPECT_FALSE(FindUi("FanoutMenu"));
}

TEST_F(MenuTest, AMessageBoxTranslatesOnlyKeysAndReportsOnlyAnId) {
    Boot();
    const EventSpy closed(EventManager::OnModalMsgClosed);
    EventManager::FireModalMsg({false, "Err", "As it is", ModalMsgId::None});
    // "Err" is also a translation key, so a box opened without translation could give itself away
    // when the language changes.
    Loc::SetLanguage(Language::deDE);
    RunFrames(2);
    EXPECT_EQ(TextOf("ModalMsgMenu/Title"), "Err");
    Back();
    // An id of None closes without a report.
    EXPECT_EQ(closed.Count(), 0);

    EventManager::FireModalMsg({true, "Err", "", ModalMsgId::TuteMove});
    EXPECT_EQ(TextOf("ModalMsgMenu/Title"), Loc::Get("Err"));
    EXPECT_EQ(TextOf("ModalMsgMenu/Body"), "");
    // The button and the back key come one straight after the other, yet the closing may be
    // reported once only.
    Tap("BtnOk");
    Back();
    ASSERT_EQ(closed.Count(), 1);
    EXPECT_EQ(closed.Last().Id, ModalMsgId::TuteMove);
}

TEST_F(MenuTest, TheWaitScreenAnswersOnlyToItsOwnId) {
    Boot();
    EventManager::FireWait({true, "First", "Loading", 0});
    // A wait screen is already up under another id, so neither this opening nor the matching close
    // may touch it, and the back key must not dismiss it.
    EventManager::FireWait({true, "Second", "Err", 0});
    EventManager::FireWait({false, "Second", "", 0});
    Back();
    EXPECT_EQ(TextOf("WaitMenu"), Loc::Get("Loading"));
    EXPECT_FALSE(FindUi("QuitMenu"));

    // The last value is how long the closing text stays, in seconds: still shown after 0.9, gone
    // after 1.1.
    EventManager::FireWait({false, "First", "Ok", 1});
    RunSeconds(0.9);
    EXPECT_EQ(TextOf("WaitMenu"), "OK");
    RunSeconds(0.2);
    EXPECT_FALSE(FindUi("WaitMenu"));
}

TEST_F(MenuTest, StatisticsListTwelveLinesWithWholeSeconds) {
    Boot();
    Stats::TotalTime = 61.9f;
    EventManager::FireStats();
    const std::string text = TextOf("StatsMenu/Table");
    // Eleven line breaks make twelve lines, as the last one has no break after it.
    EXPECT_EQ(std::ranges::count(text, '\n'), 11);
    // 61.9 seconds is cut to 61, not rounded to 62.
    EXPECT_THAT(text, HasSubstr(": 61\n"));
    EXPECT_THAT(text, testing::EndsWith("Challenge - Level 1/1250"));
}

TEST_F(MenuTest, CreditsAndAvatarInfoOpenTheirLinks) {
    Boot();
    const EventSpy links(Application::OnOpenLink);
    Tap("BtnInfo");
    RunSeconds(0.5);
    EXPECT_FALSE(FindUi("BtnLink"));
    Back();

    Avatars::SetIdx(Avatars::SkiffGirlIdx);
    EventManager::FireAvatarInfo();
    Tap("BtnLink");
    // A fatal check, because Last needs at least one recorded event.
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.Last(), Config::Text("skiffrush.ios"));
    Back();

    EventManager::FireCredits();
    // Invoked directly, so the button need not be where a tap could reach it.
    FindUi("BtnCredit")->Get<Button>()->OnClick.Invoke();
    EXPECT_EQ(links.Last(), Config::Text("credits.siteLink"));
}

TEST_F(MenuTest, AShieldTappedOnTheReviveScreenBringsThePlayerBack) {
    StartRun();
    // Added once the run is on, so the start of the run has no part in the count that ends at 0.
    Shields::Add(1);
    EventManager::FireKnockout();
    EventManager::FireReviveOffer();
    Tap("ReviveMenu/BtnShield");
    EXPECT_TRUE(RunUntil(MainCanvas::IsGameplay, 2));
    EXPECT_EQ(Shields::Total, 0);
    EXPECT_TRUE(FindUi("BtnPause"));
}

} // namespace
