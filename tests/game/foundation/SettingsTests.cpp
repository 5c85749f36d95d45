/*
 * Starts the game's settings from empty or prepared preferences and checks the values, events and
 * file that result. Preferences must be written before StartUp, which reads them. An EventSpy made
 * before it hears the events of start-up, and one made after it hears just the later changes.
 */
#include "BrambleFramework/crypto/SecurePrefs.h"
#include "engine/core/Files.h"
#include "engine/render/Screen.h"
#include "game/foundation/Keys.h"
#include "game/foundation/Stats.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, FirstLaunchTakesTheDefaultsOnce) {
    const EventSpy detail(EventManager::OnDetail);
    const EventSpy mute(EventManager::OnMute);
    StartUp();
    // The second start must not take the defaults again, so the counts below stay at one.
    StartUp();

    EXPECT_EQ(Settings::Mode, GameMode::Versus);
    EXPECT_EQ(Prefs::GetInt("ziz30000"), 1);
    EXPECT_TRUE(Settings::GetNotify());
    EXPECT_FALSE(Settings::GetMuteMusic() || Settings::GetMuteSfx() || Settings::GetNotifyRequested());
    EXPECT_FALSE(Settings::IsServerTime());
    EXPECT_EQ(SecurePrefs::GetInt("ziz70350"), 1);
    EXPECT_EQ(detail.Count(), 1);
    EXPECT_EQ(mute.Count(), 0);
}

TEST_F(SettingsTest, RestoresStoredOptionsAndSurvivesABadMode) {
    Prefs::SetInt(Keys::Mode, 7);
    // A stored value other than zero counts as on, even a negative one.
    Prefs::SetInt(Keys::MuteSfx, -3);
    Prefs::SetInt(Keys::HighQuality, 0);
    Prefs::SetInt(Keys::Notify, 0);
    // One more launch would overflow the counter, so it must stay at the largest int.
    SecurePrefs::SetInt(Keys::StatLaunch, INT_MAX);
    StartUp();

    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Invalid game mode 7, resetting to default mode"));
    EXPECT_EQ(Settings::Mode, GameMode::Versus);
    EXPECT_TRUE(Settings::GetMuteSfx());
    EXPECT_FALSE(Settings::GetMuteMusic() || Settings::GetNotify());
    EXPECT_EQ(Screen::QualityLevel(), Settings::QualityLow);
    EXPECT_EQ(Stats::TotalLaunch, INT_MAX);
}

TEST_F(SettingsTest, ChangesAreAnnouncedAndReachTheDiskOnRestart) {
    StartUp();
    const EventSpy mute(EventManager::OnMute);
    Settings::SetMuteMusic(true);
    EventManager::FireMode(ModeEventArgs(GameMode::Royale));
    // The restart comes last because the file is read straight after it and must hold both
    // changes.
    EventManager::FireRestart();

    ASSERT_EQ(mute.Count(), 1);
    EXPECT_EQ(mute.Last().Cat, AudCat::Music);
    const std::string stored = ReadFile(Launch.DataDir / "prefs.json").value_or("");
    // The mode is stored as its number, 4 for Royale. A missing file reads as an empty string and
    // fails here.
    EXPECT_THAT(stored, testing::HasSubstr(R"("ziz41000": 4)"));
    EXPECT_THAT(stored, testing::HasSubstr(R"("ziz42000": 1)"));
}

} // namespace
