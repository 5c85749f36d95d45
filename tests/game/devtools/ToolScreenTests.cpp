/*
 * Works the developer's tool screens as a user would, by tapping, typing and dragging, and checks
 * the stored preferences, the labels and the game state that follow. The preference tests launch
 * as Android and the pressure test as the editor, set in the fixtures' constructors so that it is
 * in place before a scene opens. Two tests go on into the game or its menus, to show that what a
 * tool sets has an effect there.
 */
#include "BrambleFramework/crypto/SecurePrefs.h"
#include "DevSceneTest.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "game/challenge/Challenge.h"
#include "game/devtools/pressure/Debug3dTouch.h"
#include "game/foundation/Keys.h"
#include "game/gameplay/player/PlayerControl.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/services/social/SocialManager.h"

#include <set>

namespace {

class PrefsScreenTest : public DevSceneTest {
protected:
    PrefsScreenTest() { Launch.Platform = Device::Android; }

    // The field is emptied first, or the new text would join what the last call left. The tap
    // gives it the focus that typing needs.
    void Enter(std::string_view amount, std::string_view button) {
        FindUi("IptAmount")->Get<TextInput>()->Value.clear();
        Tap("IptAmount");
        Type(amount);
        Tap(button);
    }
};

TEST_F(PrefsScreenTest, EachResetDeletesItsOwnKeysAndNoOthers) {
    // The name of a group is also the end of its button's name, and the numbers are the keys that
    // button must delete.
    const std::map<std::string, std::set<int>> groups{
        {"Avatars", {10000, 80000}},
        {"Coins", {20000}},
        {"Challenge", {15000}},
        {"Cloud", {55000}},
        {"Options", {8000,  12000, 12001, 12002, 12003, 12004, 12005, 12006, 12007, 12008, 12009, 12010,
                     12011, 12012, 25000, 30000, 42000, 42100, 46100, 47000, 75000, 75010, 85000, 90000}},
        {"Quest", {50000, 50100, 50200, 50300}},
        {"Shields", {60000}},
        {"Stats", {31000, 31010, 31020, 70000, 70100, 70200, 70300, 70400, 70500, 70600, 70700, 70800, 70900, 71000}},
        {"Timers", {40000, 40100, 40200}}};
    // These belong to no group, so they must survive each single reset and go with BtnResetAll.
    std::set<int> all{15001, 31005, 41000, 46000, 70350, 70550, 70650};
    for (const auto& [group, keys] : groups)
        all.insert(keys.begin(), keys.end());
    // Pads the number to five digits: 8000 gives ziz08000.
    const auto name = [](int key) { return Format("ziz{0:D5}", key); };

    Open("DebugPrefs");
    for (const auto& [group, keys] : groups) {
        // Every key is written again before each reset, so that a deletion by the group before
        // cannot pass for one by this group.
        for (const int key : all)
            Prefs::SetInt(name(key), 1);
        Prefs::SetInt("Loc", 1033);
        Tap("BtnReset" + group);
        for (const int key : all)
            EXPECT_EQ(Prefs::HasKey(name(key)), !keys.contains(key)) << group << " and " << key;
        // Loc has no number, yet it must go with the options and with no other group.
        EXPECT_EQ(Prefs::HasKey("Loc"), group != "Options");
    }

    Tap("BtnResetAll");
    for (const int key : all)
        EXPECT_FALSE(Prefs::HasKey(name(key)));
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(PrefsScreenTest, OnlyAWholeNumberIsStoredAndTheGameStartsFromIt) {
    Open("DebugPrefs");
    const Text& output = TextOf("TxtOutput");
    const Color normal = output.Tint;
    // In turn: nothing, trailing letters, a space inside, two signs, and one more than the largest
    // int. None of them may store a value, not even the digits that could be read.
    for (const char* bad : {"", "12x", "1 2", "+-3", "2147483648"}) {
        Enter(bad, "BtnSetCoins");
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Enter an amount into the text field"}) << bad;
        EXPECT_EQ(output.Tint, (Color{1, 0, 0, 1}));
        EXPECT_FALSE(Prefs::HasKey(Keys::Coins));
    }
    // Spaces around the number and a minus sign are accepted. The tint must also return from the
    // red of the errors before.
    Enter(" -5 ", "BtnSetShields");
    EXPECT_EQ(output.Value, "Set shields to -5");
    EXPECT_EQ(output.Tint, normal);
    EXPECT_EQ(SecurePrefs::GetInt(Keys::Shields), -5);

    // A leading plus is accepted and dropped, so the counter in the game shows 700.
    Enter("+700", "BtnSetCoins");
    Enter("40", "BtnSetChallenge");
    Tap("BtnSetAvatars");
    Tap("BtnLoadGame");
    WaitFor("BtnMode");
    EXPECT_EQ(FindUi("CoinCounter/Label")->Get<Text>()->Value, "700");
    EXPECT_EQ(Challenge::LevelId(), 40);
    EXPECT_TRUE(Avatars::IsUnlockOwned(Avatars::ZonkGirlIdx));
}

TEST_F(PrefsScreenTest, ResettingAchievementsSignsInFirst) {
    Open("DebugPrefs");
    ASSERT_TRUE(RunUntil(SocialManager::IsAuth));
    // Signing out first makes the next tap start a sign-in and nothing else. The reset is answered
    // only by the second tap, once the sign-in is done.
    SocialManager::Signout();
    Tap("BtnResetAchievements");
    EXPECT_EQ(TextOf("TxtOutput").Value, "Authenticating user");
    ASSERT_TRUE(RunUntil(SocialManager::IsAuth));
    Tap("BtnResetAchievements");
    EXPECT_EQ(TextOf("TxtOutput").Value, "Resetting achievements is not supported on this platform");
}

class PressureScreenTest : public DevSceneTest {
protected:
    PressureScreenTest() { Launch.Platform = Device::Editor; }
};

TEST_F(PressureScreenTest, TheSliderSetsTheThresholdAndTheReadoutOutlivesTheScreen) {
    Boot();
    Tap("BtnFanout");
    Tap("BtnOptions");
    Tap("Btn3dTouch");
    WaitFor("SldThreshold");
    EXPECT_EQ(TextOf("TxtThreshold").Value, "0.16");
    Tap("TglReadout");

    const Rect slider = FindUi("SldThreshold")->Get<RectTransform>()->ScreenRect();
    // Ends 20 pixels beyond the slider's corner, so the value must stop at exactly 1.
    Drag(slider.Centre(), slider.Max + Vector2{20, 0});
    EXPECT_EQ(PlayerControl::RunPressure, 1);
    EXPECT_EQ(TextOf("TxtThreshold").Value, "1");

    PressKey(Key::Escape);
    ASSERT_TRUE(RunUntil([] { return !FindUi("Debug3dTouchMenu"); }));
    // The readout is still there after its menu has closed, and already shows the new threshold.
    EXPECT_EQ(TextOf("Debug3dTouch").Value,
              "IsPressure=False, TouchCount=0, Avg=1.000, Max=1.000, MaxPoss=1.000, Thresh=1.000");

    EventManager::Fire3dTouch();
    WaitFor("TglReadout");
    // The reopened menu must find the readout running and show its toggle as on, or the next tap
    // would not remove it.
    EXPECT_TRUE(FindUi("TglReadout")->Get<Toggle>()->IsOn);
    EXPECT_GT(FindUi("Debug3dTouch")->SiblingIndex(), FindUi("Debug3dTouchMenu")->SiblingIndex());
    Tap("TglReadout");
    EXPECT_FALSE(Scene::Find<Debug3dTouch>());
}

TEST_F(DevSceneTest, TheDifficultySelfTestLogsFourSetsOfDraws) {
    Open("DebugCourse");
    Tap("BtnDifficulty");
    const std::vector<std::string> entries = TakeInfo("Difficulty.TestRand");
    // Asserted because the loop and the checks after it index the entries up to 3.
    ASSERT_EQ(entries.size(), 4u);
    const std::pair<const char*, int> expected[]{
        {"High (int)", 45}, {"High (float)", 90}, {"Low (int)", 45}, {"Low (float)", 90}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(entries[i].starts_with(Format("Difficulty.TestRand{0}\n Rand (0, ", expected[i].first)));
        EXPECT_EQ(std::ranges::count(entries[i], '\n'), expected[i].second);
    }
    // The same draw gives 1 in the high set and 0 in the low one, so the two sets lean opposite
    // ways.
    EXPECT_NE(entries[0].find(" Rand (0, 2, Hard) = 1\n"), std::string::npos);
    EXPECT_NE(entries[2].find(" Rand (0, 2, Hard) = 0\n"), std::string::npos);
}

} // namespace
