/*
 * Plays the game against a services file on disk and compares what the player sees with what that
 * file then holds. Achievements, leaderboard scores, competitors, sign-in and the cloud save are
 * covered. Store opens the file apart from the game, both to prepare accounts, scores and records
 * before a sign-in and to read the results. Calls to the services take some frames to finish, so
 * most checks come after Settle or a wait for a screen. Other phones are processes that share the
 * file but not the data folder.
 */
#include "BrambleFramework/crypto/SecurePrefs.h"
#include "ServicesTest.h"
#include "engine/core/Files.h"
#include "engine/text/Isolation.h"
#include "game/challenge/Challenge.h"
#include "game/foundation/Keys.h"
#include "game/foundation/Stats.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/score/Score.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/services/social/CompeteMenu.h"
#include "game/services/social/SocialManager.h"
#include "platform/Faults.h"
#include "platform/gameservices/ServicesStore.h"
#include "support/EventSpy.h"

#include <ranges>
#include <set>

namespace {

using Texts = std::vector<std::string>;

constexpr auto EndlessBoard = GPGSIds::leaderboard_endless_mode__high_score;
const std::string SignInFailure =
    "Failed to authenticate user - social services will not be available, auto sign-in is off";

/// Rows of the competitors as written here, each name set apart as the panel shows it: "1. 14 Bob\n2. 12 Ann".
std::string Rows(std::string_view plain) {
    std::string rows;
    for (const auto line : std::views::split(plain, '\n')) {
        const std::string_view row(line.begin(), line.end());
        const std::size_t name = row.rfind(' ') + 1;
        rows += (rows.empty() ? "" : "\n") + std::string(row.substr(0, name)) + Isolated(row.substr(name));
    }
    return rows;
}

class Social : public ServicesTest {
protected:
    /// Starts up on an empty scene, and lets the sign-in and all that follows from it finish.
    void SignIn(Device device = Device::Android) {
        if (!Engine)
            SwitchOn(device);
        StartUp();
        Settle();
    }

    void Settle() { RunFrames(6); }

    // A new store on each call, so a test reads what has reached the file and not what the game
    // remembers.
    ServicesStore Store() const { return ServicesStore(ServicesFile()); }
    std::string Ann() const { return Store().Account("Ann").Id; }

    /// Without their prefix, those that were completed since the last call.
    Texts TakeEarned() {
        Settle();
        Texts earned;
        // An achievement is put into Seen only once it is complete, because the insertion is not
        // reached before that. One that is still in progress can therefore be returned by a later
        // call.
        for (const Achievement& achievement : Store().Achievements(Ann()))
            if (achievement.Completed() && Seen.insert(achievement.Id).second)
                earned.push_back(achievement.Id.substr(SocialManager::PrefixAchievement.size()));
        // Sorted as text, so expected lists must be too: "high_score_100" comes before
        // "high_score_25".
        std::ranges::sort(earned);
        return earned;
    }

    void RunTo(float distance) {
        StartRun();
        Advance(distance);
        EndRun();
    }

    /// After a prize: every avatar of the catalogue owned and no other, here and in the cloud, and each collector
    /// achievement complete but no more.
    void ExpectTheCatalogueOwnedAndNothingBeyond() {
        Avatars::SetUnlocks({Avatars::ZonkGirlIdx});
        // The restart is the moment at which progress is sent to the cloud, so the record is read
        // only after it has settled.
        EventManager::FireRestart();
        Settle();
        EXPECT_EQ(Avatars::UnlocksOwned, Avatars::GetTotal());
        // Indices start at 0, so the total is the first index beyond the catalogue.
        EXPECT_FALSE(Avatars::IsUnlockOwned(Avatars::GetTotal()));
        std::map<std::string, double> percents;
        for (const Achievement& achievement : Store().Achievements(Ann()))
            percents[achievement.Id] = achievement.Percent;
        // An achievement missing from the store would be created here with 0 percent, and so fails
        // the check.
        for (const char* id : {GPGSIds::achievement_avatar_collector, GPGSIds::achievement_supreme_avatar_collector,
                               GPGSIds::achievement_ultimate_avatar_collector})
            EXPECT_EQ(percents[id], 100) << id;

        // Builds the expected bits, lowest bit first. With a total of 61, for example, 61 / 8
        // gives 7 full bytes and 61 % 8 leaves 5 avatars, so the next byte is (1 << 5) - 1 = 31.
        // The remaining bytes stay zero.
        SavedGames::Data owned(SocialManager::AvLength);
        std::fill_n(owned.begin(), Avatars::GetTotal() / 8, 0xFF);
        owned[Avatars::GetTotal() / 8] = (1 << Avatars::GetTotal() % 8) - 1;
        const SavedGames::Data written = Store().Read(Ann(), "Tumblerun001");
        ASSERT_EQ(written.size(), SocialManager::SaveLength);
        EXPECT_EQ(SavedGames::Data(written.begin(), written.begin() + SocialManager::AvLength), owned);
    }

    std::set<std::string> Seen;
};

TEST_F(Social, AnAchievementAndABestAppearOnTheirScreens) {
    SwitchOn(Device::Android);
    RunTo(27);
    EXPECT_EQ(SocialManager::GetUsername(), "Ann");

    Tap("BtnAchievements");
    WaitFor("Achievements/BtnClose");
    // A score of 27 passes 25 but not 100, so one of the 38 achievements is earned.
    EXPECT_TRUE(FindUi("achievement_high_score_25/Earned"));
    EXPECT_TRUE(FindUi("achievement_high_score_100/Locked"));
    EXPECT_EQ(TextOf("achievement_high_score_25"), "Go-getter I");
    EXPECT_EQ(TextOf("TxtEarned"), "1/38");
    PressKey(Key::Escape);
    ASSERT_TRUE(Closes("Achievements"));

    Tap("BtnLeaderboards");
    WaitFor("Leaderboards/BtnClose");
    EXPECT_EQ(TextOf("OwnRow/TxtName"), Isolated("Ann"));
    EXPECT_EQ(TextOf("OwnRow/TxtScore"), "27");

    // Round all eight boards, the others empty.
    Tap("BtnPrevious");
    Settle();
    EXPECT_EQ(TextOf("TxtNotice"), "No scores yet. Be the first!");
    // One step back and nine forward make eight, a full circle, which ends on the board that was
    // shown first.
    for (int board = 0; board < 9; ++board)
        Tap("BtnNext");
    Settle();
    EXPECT_EQ(TextOf("OwnRow/TxtScore"), "27");
    Tap("Leaderboards/BtnClose");
    Restart();
}

TEST_F(Social, ASecondPhoneGainsTheAvatarsAndTheLevelOfTheFirst) {
    OnAnotherPhone("Ann", [this] {
        // The level rises from 299 to 300 by the completion. The number is above 255 on purpose
        // for this check, since it then needs more than one byte of the record.
        SecurePrefs::SetInt(Keys::Challenge, 299);
        StartRun(GameMode::Challenge);
        Challenge::LevelCompleted();
        Avatars::SetUnlocks({Avatars::ZonkGirlIdx});
        EndRun();
        Tap("BtnRestart");
        // The process must not end before the save is written, so the test waits for the sign to
        // appear and to go.
        ASSERT_TRUE(RunUntil([] { return FindUi("CloudSave"); }));
        EXPECT_TRUE(Closes("CloudSave"));
    });

    SwitchOn(Device::Android);
    StartUp();
    ASSERT_FALSE(Avatars::IsUnlockOwned(Avatars::ZonkGirlIdx));
    // This phone gets an avatar of its own before the cloud record is merged, so the record must
    // end up with the avatars of both.
    Avatars::SetUnlocks({Avatars::FairyIdx});
    StartRun(GameMode::Challenge);
    EXPECT_TRUE(Avatars::IsUnlockOwned(Avatars::ZonkGirlIdx));
    EXPECT_EQ(Challenge::GetLogicalLevel(), 301);
    EXPECT_EQ(Challenge::LevelId(), 300);

    const SavedGames::Data record = Store().Read(Ann(), "Tumblerun001");
    ASSERT_EQ(record.size(), 68u);
    // Avatar i is bit i % 8 of byte i / 8. Mask 0x02 in byte 0 is index 1, and 0x40 in byte 3 is
    // index 3 * 8 + 6 = 30.
    EXPECT_TRUE(record[0] & 0x02);
    EXPECT_TRUE(record[3] & 0x40);
    // The level follows the avatars in four bytes, lowest first: 44 + 1 * 256 = 300.
    EXPECT_EQ(SavedGames::Data(record.begin() + 64, record.end()), (SavedGames::Data{44, 1, 0, 0}));
}

TEST_F(Social, ASignInBeforeTheCampaignIsLoadedKeepsTheLevelInTheCloud) {
    OnAnotherPhone("Ann", [this] {
        SecurePrefs::SetInt(Keys::Challenge, 40);
        StartUp();
        Settle();
    });

    SwitchOn(Device::Android);
    const EventSpy saves(EventManager::OnCloudSave);
    // This scene is loaded in place of the usual StartUp, so the sign-in meets a campaign that has
    // no level yet. Waiting for a save shows that the record was written again, and it must still
    // hold 40.
    Scene::Load("DebugPrefs");
    ASSERT_TRUE(RunUntil([&] { return saves.Count() > 0; }));
    EXPECT_EQ(Store().Read(Ann(), "Tumblerun001").at(64), 40);
}

TEST_F(Social, ASecondAccountAppearsAmongTheCompetitors) {
    OnAnotherPhone("Bob", [this] { RunTo(14); });
    SwitchOn(Device::Android);
    RunTo(12);
    EventManager::FireCompete();
    Settle();
    EXPECT_EQ(TextOf("GameOverMenu/CompeteMenu/TxtCompetitors"), Rows("1. 14 Bob\n2. 12 Ann"));
    // After the restart the game-over screen is gone. The panel then has no parent, so the request
    // ends in an error and no panel is made.
    Restart();
    EXPECT_FALSE(FindUi("CompeteMenu"));

    EventManager::FireCompete();
    Settle();
    EXPECT_FALSE(FindUi("CompeteMenu"));
    EXPECT_EQ(TakeErrors(), Texts{"Could not find parent menu for Compete Menu"});
}

TEST_F(Social, AnIPhoneFindsTheRanksAroundThePlayer) {
    SignIn(Device::IPhone);
    Settings::Mode = GameMode::Royale;
    // The rivals score from 90 for R1 down to 10 for R9, in steps of ten.
    for (int rival = 1; rival <= 9; ++rival)
        Store().RaiseScore(Store().Account(Format("R{0}", rival)).Id, EndlessBoard, 100 - 10 * rival);
    const auto rowsAfter = [this](int score) {
        if (score > 0)
            SocialManager::ReportLeaderboard(EndlessBoard, score);
        // Keeps this value if no text is ever delivered, as for a player without a score.
        std::string rows = "none";
        SocialManager::LoadCompetitors(SceneObject::Create("Panel"), [&](const std::string& text) { rows = text; });
        Settle();
        return rows;
    };
    EXPECT_EQ(rowsAfter(0), "none");
    // With 5 points Ann is below R9 and takes rank 10, and the rows begin two ranks above her, at
    // 8. With 85 she is between 90 and 80 at rank 2, so the rows begin at the top.
    EXPECT_EQ(rowsAfter(5), Rows("8. 20 R8\n9. 10 R9\n10. 5 Ann"));
    EXPECT_EQ(rowsAfter(85), Rows("1. 90 R1\n2. 85 Ann\n3. 80 R2\n4. 70 R3\n5. 60 R4"));
}

TEST_F(Social, CompetitorsAreOfferedMoreOftenInTheCampaignAndNeverWhileSignedOut) {
    SignIn();
    const auto offers = [](GameMode mode) {
        Settings::Mode = mode;
        int count = 0;
        for (int run = 0; run < 2000; ++run)
            count += CompeteMenu::IsAvailable();
        return count;
    };
    // The offers are random. A chance of 0.9 gives 1800 of 2000 with a standard deviation of about
    // 13, and 0.5 gives 1000 with about 22. The tolerances are some four deviations wide, so a
    // chance failure is rare.
    EXPECT_NEAR(offers(GameMode::Challenge), 1800, 60);
    EXPECT_NEAR(offers(GameMode::Endless), 1000, 90);
    SocialManager::Signout();
    EXPECT_EQ(offers(GameMode::Challenge), 0);
}

TEST_F(Social, TheButtonSignsOutAndInAgain) {
    SwitchOn(Device::Android);
    RunTo(2);
    Tap("BtnOptions");
    WaitFor("BtnSign");
    EXPECT_EQ(TextOf("BtnSign"), "Sign out");
    Tap("BtnSign");
    // The button cannot be tapped while the change is under way, hence the waits before reading
    // its new text. The name falls back to a generated player number at once.
    EXPECT_FALSE(CanTap("BtnSign"));
    EXPECT_FALSE(SocialManager::GetAutoSignIn());
    EXPECT_EQ(SocialManager::GetUsername(), Format("Player {0}", Prefs::GetInt(Keys::UserIdGen)));
    EXPECT_GE(Prefs::GetInt(Keys::UserIdGen), 100000);

    WaitFor("BtnSign");
    EXPECT_EQ(TextOf("BtnSign"), "Sign in");
    Tap("BtnSign");
    WaitFor("BtnSign");
    EXPECT_EQ(TextOf("BtnSign"), "Sign out");
    EXPECT_TRUE(SocialManager::GetAutoSignIn());
}

TEST_F(Social, ADesktopHasNoGameServices) {
    SwitchOn(Device::Desktop);
    RunTo(27);
    Tap("BtnOptions");
    WaitFor("OptionsMenu/BtnClose");
    EXPECT_FALSE(FindUi("BtnSign"));
    // The services file is not even created on a desktop.
    EXPECT_FALSE(exists(ServicesFile()));
}

TEST_F(Social, ASignInThatNeverAnsweredIsNotTriedAtTheNextStart) {
    OnAnotherPhone("Ann", [this] {
        StartUp();
        // Copied after the sign-in has begun and before any frame could finish it, so the copy
        // holds what a game stopped at that moment would leave behind.
        copy(Launch.DataDir, Temp.Path() / "data");
    });
    SignIn();
    EXPECT_FALSE(SocialManager::IsAuth());
    EXPECT_FALSE(SocialManager::GetAutoSignIn());
}

TEST_F(Social, ADamagedFileIsKeptAsideAndThePlayerSignsInAfresh) {
    // Not a database at all. The game moves it aside unchanged, starts a new file and reports this
    // as a warning, not as an error.
    const std::string damaged(4096, 'x');
    ASSERT_FALSE(WriteFile(ServicesFile(), damaged));
    SwitchOn(Device::Android);
    RunTo(27);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(TakeLog(Console::Level::Warning),
                testing::Contains(testing::HasSubstr("kept as services.db.unreadable-1")));
    EXPECT_EQ(ReadFile(ServicesFile().string() + ".unreadable-1"), damaged);
    EXPECT_TRUE(SocialManager::GetAutoSignIn());

    Tap("BtnAchievements");
    WaitFor("Achievements/BtnClose");
    EXPECT_TRUE(FindUi("achievement_high_score_25/Earned"));
    Tap("Achievements/BtnClose");
    Restart();
    EXPECT_EQ(Score::GetHighScore(), 27);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Social, TheGameGoesOnWithALockedFileAndReportsAgainLater) {
    SwitchOn(Device::Android);
    Boot();
    // The lock is taken after Boot, so the game is already running when its writes begin to fail.
    // BEGIN EXCLUSIVE keeps other connections from writing until the ROLLBACK.
    Database intruder(ServicesFile());
    intruder.Run("BEGIN EXCLUSIVE");
    RunTo(27);
    EXPECT_THAT(TakeErrors(),
                testing::UnorderedElementsAre("Failed to set achievement ID achievement_high_score_25 to progress 100%",
                                              Format("Failed to send leaderboard ID {0} the score 27", EndlessBoard)));
    Faults::Set(Fault::Scores);
    Tap("BtnLeaderboards");
    WaitFor("Leaderboards/BtnClose");
    EXPECT_EQ(TextOf("TxtNotice"), "Something went wrong.");
    Tap("Leaderboards/BtnClose");
    Restart();

    intruder.Run("ROLLBACK");
    // 26 is below the best of 27 but above 25, so the achievement that failed earlier is reported
    // again without a new best.
    RunTo(26);
    EXPECT_EQ(TakeEarned(), Texts{"high_score_25"});
}

TEST_F(Social, EventsEarnTheirAchievements) {
    SignIn();
    Spawn<Stats>();
    Settings::Mode = GameMode::Challenge;
    // In the campaign a score earns none of the score achievements. Starting level 1000 and
    // completing level 49 earn nothing either, while completing 250 earns both challenger
    // achievements at once.
    EventManager::FireScore({200, 200});
    EventManager::FireChallenge({Chal::Start, 1000});
    EventManager::FireChallenge({Chal::Complete, 49});
    EXPECT_EQ(TakeEarned(), Texts{});
    EventManager::FireChallenge({Chal::Complete, 250});
    EXPECT_EQ(TakeEarned(), (Texts{"challenger", "supreme_challenger"}));
    EXPECT_EQ(Store().ScoresOfUser(GPGSIds::leaderboard_season_5__challenge_mode, Ann()).at(0).Value, 250);

    Settings::Mode = GameMode::Royale;
    EventManager::FireScore({100, 100.5f});
    EXPECT_EQ(TakeEarned(), (Texts{"high_score_100", "high_score_25", "perfect_100"}));
    EventManager::FireKnockoutDetailed(KnockoutEventArgs("CRUSHER"));
    EXPECT_EQ(TakeEarned(), Texts{"my_first_crush"});

    // The totals are set directly in place of long play, and FireStatsTotal then announces them.
    Stats::TotalRun = 5000;
    Stats::TotalVictory = 99;
    Stats::TotalTime = 999.9f;
    Stats::TotalVsWin = 1;
    EventManager::FireStatsTotal();
    EXPECT_EQ(TakeEarned(), (Texts{"battler", "runner", "supreme_runner", "victor"}));

    EventManager::FireReward(RewardEventArgs("quest"));
    // Two shares are not enough; the third one below completes the achievement.
    EventManager::FireShareSocial();
    EventManager::FireShareSocial();
    EXPECT_EQ(TakeEarned(), Texts{"questing"});
    EventManager::FireShareSocial();
    EXPECT_EQ(TakeEarned(), Texts{"supreme_share"});
}

TEST_F(Social, OnlyARiseOfALoadedAchievementIsSent) {
    const auto id = GPGSIds::achievement_supreme_gifts;
    SwitchOn(Device::Android);
    StartUp();
    // This report would complete the achievement, but it comes before the achievements are loaded
    // and is dropped. The one below, after loading, adds 0.5 and brings the progress to 50
    // percent.
    SocialManager::ReportAchievement(id, 1, true);
    Settle();
    EXPECT_TRUE(SocialManager::IsIncomplete(id));
    for (const CatalogueEntry& entry : GameServices::Get().AchievementCatalogue())
        EXPECT_TRUE(SocialManager::IsIncomplete(entry.Id)) << entry.Id;

    SocialManager::ReportAchievement(id, 0.5, true);
    Settle();
    // Whatever is sent from here on fails, and is logged.
    Faults::Set(Fault::Achievements);
    // Progress stands at 50, so 40 and 50 are no rise and are not sent. Only 51 is, and the fault
    // set above makes it visible as the single error. The unknown id is not sent either.
    for (const double percent : {40, 50, 51})
        SocialManager::ReportAchievement(id, percent, false);
    SocialManager::ReportAchievement("achievement_unknown", 100, false);
    Settle();
    EXPECT_EQ(TakeErrors(), Texts{Format("Failed to set achievement ID {0} to progress 51%", id)});
}

TEST_F(Social, ALongRecordIsMergedWithoutLoweringProgressAndRewritten) {
    // Two bytes longer than the 68 that the game writes. It holds avatar 1 and level 3, while this
    // phone is at level 7, so the merge must take the avatar and keep the higher level.
    SavedGames::Data stored(70);
    stored[0] = 0x02;
    stored[64] = 3;
    SwitchOn(Device::Android);
    Store().Write(Ann(), Store().Describe(Ann(), "Tumblerun001"), {5, "Mine", {}}, stored);
    SecurePrefs::SetInt(Keys::Challenge, 7);
    SecurePrefs::SetFloat(Keys::StatTime, 90.7f);
    SignIn();

    EXPECT_TRUE(Avatars::IsUnlockOwned(1));
    const SavedGames::Data written = Store().Read(Ann(), "Tumblerun001");
    ASSERT_EQ(written.size(), 68u);
    EXPECT_EQ(written[64], 7);
    const SavedGameMetadata game = Store().Describe(Ann(), "Tumblerun001");
    // The stored time of 90.7 seconds is cut to whole seconds and replaces the 5 written above.
    EXPECT_EQ(game.PlayedSeconds, 90);
    EXPECT_EQ(game.Description, "Mine");
    EXPECT_TRUE(game.CoverImageUrl);

    SocialManager::DeleteSavegame();
    Settle();
    EXPECT_TRUE(Store().Read(Ann(), "Tumblerun001").empty());
}

TEST_F(Social, AvatarsBeyondTheCatalogueAreDroppedFromACloudSave) {
    SwitchOn(Device::Android);
    SavedGames::Data record(SocialManager::SaveLength);
    // Sets every avatar bit of the record, including those that no avatar in the catalogue stands
    // for. The level bytes stay zero.
    std::fill_n(record.begin(), SocialManager::AvLength, 0xFF);
    Store().Write(Ann(), Store().Describe(Ann(), "Tumblerun001"), {}, record);
    SignIn();
    ExpectTheCatalogueOwnedAndNothingBeyond();
}

TEST_F(Social, AvatarsBeyondTheCatalogueAreDroppedFromTheStore) {
    SwitchOn(Device::Android);
    // The same excess of unlocks, this time in the phone's own preferences instead of the cloud.
    SecurePrefs::SetBits(Keys::Unlocks, std::vector<bool>(Avatars::UnlocksSize, true));
    SignIn();
    ExpectTheCatalogueOwnedAndNothingBeyond();
}

TEST_F(Social, TheCloudIsWrittenOnlyAfterProgressAndAGoodRead) {
    SignIn();
    EventSpy saves(EventManager::OnCloudSave);
    const auto restart = [this](bool afterProgress) {
        if (afterProgress)
            EventManager::FireChallenge({Chal::Complete, 1});
        EventManager::FireRestart();
        Settle();
    };
    // Only the middle restart follows progress, so the three of them make one save.
    restart(false);
    restart(true);
    restart(false);
    EXPECT_EQ(saves.Count(), 1);

    for (const auto& [fault, action] :
         {std::pair(Fault::OpenSavedGame, "open"), {Fault::ReadSavedGame, "read"}, {Fault::WriteSavedGame, "write"}}) {
        Faults::Set(fault);
        // Progress is needed here, as without it no save would be tried and the fault would not
        // show. Each fault is cleared before the next, so every round fails at one step only.
        restart(true);
        Faults::Set(fault, false);
        EXPECT_EQ(TakeErrors(), Texts{Format("Could not {0} saved game: InternalError", action)});
    }

    const SavedGames::Data good = Store().Read(Ann(), "Tumblerun001");
    // Without the unlocks no record can be built. The cloud must then keep its last good one,
    // which is compared below.
    const std::vector<bool> unlocks = std::exchange(Avatars::Unlocks, {});
    restart(true);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::StartsWith("Failed to create save data byte array.\n")));
    EXPECT_EQ(Store().Read(Ann(), "Tumblerun001"), good);

    // The unlocks are put back first, so that being signed out is the only thing left to prevent a
    // save. The count is still 1, so none of the failed attempts was announced as one.
    Avatars::Unlocks = unlocks;
    SocialManager::Signout();
    restart(true);
    EXPECT_EQ(saves.Count(), 1);
}

} // namespace
