/*
 * Moves a simulated server clock between sessions and checks when quests, gifts, promotions and
 * reminders come due. A session at a given number of seconds after noon stands for a launch at
 * that time, and the claims stored by one session decide what the next one offers. Other tests
 * skip the sessions and write records directly, to check damaged, overflowing or future values.
 * Time zones are set on purpose, because cooldowns must not depend on local time. Tests that plant
 * records do so before booting, so that the game starts out with them.
 */
#include "BrambleFramework/crypto/SecurePrefs.h"
#include "BrambleFramework/localisation/Loc.h"
#include "RewardsTest.h"
#include "engine/core/Files.h"
#include "game/foundation/Stats.h"
#include "game/foundation/currency/Coins.h"
#include "game/gameplay/Layers.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/rewards/incentives/FreeGift.h"
#include "game/rewards/promo/Promo.h"
#include "game/rewards/quests/Quest.h"
#include "platform/JsonFile.h"
#include "platform/notifications/Notifications.h"
#include "support/EventSpy.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace {

using namespace std::string_view_literals;

// Adds quest work, the check of both cooldowns and a choice of time zone to the session helpers.
class TimedOffers : public RewardsTest {
protected:
    /// A run that does a part of the quest, but never all of it.
    void WorkOnTheQuest() {
        // The goal is drawn at random, so one run serves several: jumps, victories, distance and
        // the final knockout. Integer division keeps the deeds to a third: a target of 10 gives 3
        // of each.
        StartRun();
        for (int deed = 0; deed < QuestTracker::Target / 3; ++deed) {
            EventManager::FireJump();
            EventManager::FireVictory();
        }
        SceneObject& avatar = *Scene::FindWithTag(Tags::Player);
        // The jump to the side stands for distance run, and two frames let the game notice it.
        avatar.SetPosition(avatar.Position() + Axis::Right * 60.f);
        RunFrames(2);
        EndRunAndLook();
        Dismiss();
    }

    /// After a session at `Noon` in which the gift was claimed or put off: a quest comes three hours on, the gift only
    /// a day on.
    void ExpectTheQuestAndThenTheGift() {
        // Both times lie a tenth of an hour past their cooldowns of 3 and 24 hours, which leaves
        // room for the seconds that a session itself takes.
        Session(3.1 * Hour, [&] {
            PlayARun();
            EXPECT_FALSE(CanTap("FreeGift/BtnIncentive"));
            EXPECT_TRUE(FindUi("Quest"));
        });
        Session(24.1 * Hour, [&] {
            PlayARun();
            EXPECT_TRUE(CanTap("FreeGift/BtnIncentive"));
        });
    }

    static void SetZone(const char* zone) {
        // The zone belongs to the whole process and passes to the sessions started afterwards. The
        // C library takes up the changed variable at tzset.
        setenv("TZ", zone, true);
        tzset();
    }
};

TEST_F(TimedOffers, AQuestIsDrawnCountedClaimedOnceAndFollowedByAnother) {
    // In this POSIX notation the sign is reversed: 5:30 after the name means five and a half hours
    // behind UTC.
    SetZone("<-0530>5:30");
    Session(0, [&] {
        PlayARun();
        // A first session has no quest yet; the three hours count from here.
        EXPECT_FALSE(FindUi("Quest"));
    });
    Session(3 * Hour + 1, [&] {
        PlayARun();
        ASSERT_TRUE(QuestTracker::IsActive());
        EXPECT_TRUE(TextOf("Quest").ends_with(Format(" 0/{0}", QuestTracker::Target))) << TextOf("Quest");
        EXPECT_FALSE(CanTap("Quest/BtnIncentive"));
        Restart();
        WorkOnTheQuest();
        // The quest menu does not follow the run itself but the restart after it.
        EXPECT_FALSE(FindUi("QuestMenu"));
        EXPECT_GT(QuestTracker::Progress, 0);
        Restart();
        EXPECT_TRUE(FindUi("QuestMenu")->GetAllInChildren<Text>().back()->Value.ends_with(QuestTracker::Status()));
        // Kept for the next process, which must load the very same quest.
        Prefs::SetString("status", QuestTracker::Status());
    });
    Session(4 * Hour, [&] {
        EXPECT_EQ(QuestTracker::Status(), Prefs::GetString("status"));
        // One run does a part of the quest, so several are needed. The loop leaves before
        // restarting, as the claim button is on the game-over screen.
        for (int run = 0; run < 6; ++run) {
            WorkOnTheQuest();
            if (QuestTracker::IsComplete())
                break;
            Restart();
        }
        // The last run may do more than was missing, but progress stops at the target.
        EXPECT_EQ(QuestTracker::Progress, QuestTracker::Target);
        // Worked out before the tap, since the claim changes the total.
        const int expected = Coins::Total + QuestTracker::RewardAmt * Coins::Mult();
        Tap("Quest/BtnIncentive");
        AwaitShowers();
        EXPECT_EQ(Coins::Total, expected);
        EXPECT_FALSE(CanTap("Quest/BtnIncentive"));
        EXPECT_TRUE(TextOf("Quest").starts_with("Next quest in\n2:59:5")) << TextOf("Quest");
    });
    // The quest was claimed shortly after hour 4, so the next is due shortly after hour 7: not yet
    // at 6.9, but at 7.1.
    Session(6.9 * Hour, [&] {
        PlayARun();
        EXPECT_FALSE(FindUi("Quest"));
        EXPECT_EQ(Stats::TotalQuest, 1);
    });
    Session(7.1 * Hour, [&] {
        PlayARun();
        EXPECT_TRUE(FindUi("Quest"));
        EXPECT_EQ(QuestTracker::Progress, 0);
    });
}

TEST_F(TimedOffers, TheGiftReturnsAfterItsDay) {
    // A zone nine hours ahead of UTC; a cooldown that mixed local time with UTC would be off by
    // that much.
    SetZone("<+09>-9");
    Session(0, [&] {
        PlayARun();
        Tap("FreeGift/BtnIncentive");
    });
    Session(23.9 * Hour, [&] {
        PlayARun();
        EXPECT_FALSE(CanTap("FreeGift/BtnIncentive"));
    });
    Session(24.1 * Hour, [&] {
        EventSpy showers(EventManager::OnCoinShower);
        PlayARun();
        Tap("FreeGift/BtnIncentive");
        // The returning gift is worth 200 to 300 coins before any multiplier.
        EXPECT_GE(showers.Last().Amount, 200);
        EXPECT_LE(showers.Last().Amount, 300);
        RunSeconds(2);
        EXPECT_FALSE(CanTap("FreeGift/BtnIncentive"));

        // The countdown runs out before the player's eyes.
        Settings::SetServerTime(Settings::TrustedNow().AddSeconds(24 * Hour - 10));
        // The gift was claimed some two seconds before the clock was moved to ten seconds short of
        // a day, so about eight seconds were left, and about seven after this wait. The label
        // therefore reads 0:00:0 and one more digit.
        RunSeconds(1.1);
        EXPECT_TRUE(TextOf("FreeGift").starts_with("Next gift in\n0:00:0")) << TextOf("FreeGift");
        WaitFor("FreeGift/BtnIncentive");
        EXPECT_EQ(TextOf("FreeGift"), "Free gift!");
    });
}

TEST_F(TimedOffers, NoticesPlantedFarAheadCutNeitherTheGiftsReminderNorWhatIsDue) {
    // The thousand notices at 4e9 seconds lie decades ahead and the three at 1e9 are long overdue.
    // The file must exist before the session starts.
    Json planted = Json::array();
    for (int notice = 0; notice < 1000; ++notice)
        planted.push_back({{"due", 4e9 + notice}, {"title", "Tumblerun"}, {"message", "planted"}});
    for (int notice = 0; notice < 3; ++notice)
        planted.push_back({{"due", 1e9 + notice}, {"title", "Tumblerun"}, {"message", "overdue"}});
    ASSERT_TRUE(WriteJson(Launch.DataDir / "notifications.json", planted));
    const EventSpy delivered(Notifications::OnDelivered);
    Session(0, [&] {
        EXPECT_EQ(delivered.Count(), 3);
        PlayARun();
        Tap("FreeGift/BtnIncentive");
        Json waiting;
        // The file is read anew on each try until the gift's reminder stands first, being the
        // nearest. The test for an empty list has to precede the access to its first entry.
        EXPECT_TRUE(RunUntil([&] {
            waiting = Json::parse(ReadFile(Launch.DataDir / "notifications.json").value());
            return !waiting.empty() && waiting[0]["message"] == Loc::Get("NotifGift");
        }));
        // Of the 1001 notices waiting, 64 are kept, and the gift's is among them.
        EXPECT_EQ(waiting.size(), 64u);
        EXPECT_EQ(delivered.Count(), 3);
    });
}

// SNTP counts seconds in 32 bits from 1900 and starts again at zero in February 2036. A build day
// in June of that year puts the noon of these sessions past that point.
TEST_F(TimedOffers, QuestsAndTheGiftComeBackOnceSntpHasCountedRound) {
    // A build of that day stands for a device whose clock is as late.
    ServerTime::SetBuildDay(*DateTime::From({2036, 6, 1}));
    Session(0, [&] {
        PlayARun();
        Tap("FreeGift/BtnIncentive");
    });
    ExpectTheQuestAndThenTheGift();
}

TEST_F(TimedOffers, AFalseTimeIsNeitherTrustedNorStored) {
    // Four replies to be refused: a time too far ahead, 48 bytes of noise, and two that carry a
    // good time under an altered header. The sv suffix keeps the zero byte, at which a plain
    // literal would end.
    const std::string replies[] = {NtpReply(NtpClock(TooFarAhead())), Noise(48, 29),
                                   NtpReply(NtpClock(Noon()), "\x1C\0"sv), NtpReply(NtpClock(Noon()), "\x1B\x02")};
    for (const std::string& reply : replies)
        InOwnProcess([&] {
            // The distance from the start of the array, 0 to 3, names a fresh folder for each
            // reply, so every one meets a new player. It relies on the loop variable being a
            // reference.
            Launch.DataDir = Temp.Path() / std::to_string(&reply - replies);
            const LocalPort server(SOCK_DGRAM);
            Configure(Format(R"({{"time": {{"host": "127.0.0.1", "port": {0}}} }})", server.Number));
            StartEngine();
            StartUp();
            server.AnswerDatagram(reply);
            std::vector<std::string> errors;
            // Stops at whichever comes first, an error or a trusted clock, so a reply wrongly
            // accepted fails at once. The errors are kept for the check that follows.
            ASSERT_TRUE(RunUntilReally([&] { return !(errors = TakeErrors()).empty() || Settings::IsServerTime(); }));
            EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("Could not retrieve server time")));
            Boot();
            // A new player's gift comes without a trusted clock, and its claim is long past.
            PlayARun();
            Tap("FreeGift/BtnIncentive");
            EXPECT_FALSE(Settings::IsServerTime());
            // The quest's cooldown may not start from a time that nobody vouches for, so nothing
            // is stored for it.
            EXPECT_FALSE(Prefs::HasKey(Keys::LastQuest));
            EXPECT_TRUE(SecurePrefs::GetString(Keys::LastFreeGift).starts_with("0001-01-01T"))
                << SecurePrefs::GetString(Keys::LastFreeGift);
            StopEngine();
        });
}

TEST_F(TimedOffers, ClaimsAheadOfTheTrustedClockCountFromNow) {
    SetZone("<+03>-3");
    // Six years ahead; taken literally, such claims would block both offers for that long.
    const DateTime falseDay = Noon().AddSeconds(6 * 365 * 24 * Hour);
    Session(std::nullopt, [&] {
        Avatars::SetUnlocks({Avatars::ZonkGirlIdx});
        IncentiveTimed::SetLastActivation(Keys::LastFreeGift, falseDay);
        IncentiveTimed::SetLastActivation(Keys::LastQuest, falseDay);
    });
    Session(0, [&] {
        PlayARun();
        EXPECT_FALSE(CanTap("FreeGift/BtnIncentive"));
        EXPECT_FALSE(FindUi("Quest"));
        // Both records have been moved back to the present. The first 15 characters reach to the
        // tens of minutes, as in 2030-06-01T12:0, so the seconds spent playing do not matter.
        for (const Keys::Key key : {Keys::LastFreeGift, Keys::LastQuest})
            EXPECT_TRUE(SecurePrefs::GetString(key).starts_with(Noon().ToIso8601().substr(0, 15)))
                << SecurePrefs::GetString(key);
        // What a reminder would count down.
        EXPECT_EQ(IncentiveTimed::CooldownRemaining(falseDay, FreeGift::Cooldown), FreeGift::Cooldown);
    });
    ExpectTheQuestAndThenTheGift();
}

TEST_F(TimedOffers, AFollowedPromotionPaysOnce) {
    Session(0, [&] {
        for (int knockouts = 1; knockouts <= 6; ++knockouts) {
            // Promotions are ready once three knockouts are behind the player, but the menu waits
            // for the sixth.
            EXPECT_EQ(Promo::IsReady(), knockouts > 3);
            PlayARun();
            ASSERT_EQ(bool(FindUi("PromoMenu")), knockouts == 6);
            if (knockouts < 6)
                Restart();
        }
        EXPECT_FALSE(FindUi("PromoMenu/Twitter"));
        const int coins = Coins::Total;
        Tap("Facebook/BtnAction");
        // Staying in the game for a second after the tap and leaving later does not count as
        // following the link. Below, the player leaves at once and is paid.
        RunSeconds(1);
        LeaveAndReturn();
        EXPECT_FALSE(FindUi("CoinShower")) << "the link was not followed";
        Dismiss();
        // The first avatar has an info button in the promotions' place.
        Avatars::SetIdx(2);
        Restart();

        EXPECT_EQ(TextOf("BtnPromo"), "4");
        Tap("BtnPromo");
        Tap("Facebook/BtnAction");
        LeaveAndReturn();
        RunSeconds(1);
        AwaitShowers();
        EXPECT_EQ(Coins::Total, coins + 500 * Coins::Mult());
        EXPECT_EQ(TextOf("BtnPromo"), "3");
        // Stored so that the next session starts with an avatar that shows the promotion button.
        Avatars::SaveIdx();
    });
    Session(Hour, [&] {
        EventSpy links(Application::OnOpenLink);
        Tap("BtnPromo");
        EXPECT_FALSE(FindUi("Facebook/Reward"));
        EXPECT_EQ(TextOf("Twitter/Reward"), "500");
        // The link still opens a second time, but brings no reward.
        Tap("Facebook/BtnAction");
        LeaveAndReturn();
        RunSeconds(1);
        EXPECT_EQ(links.Count(), 1);
        EXPECT_FALSE(FindUi("CoinShower"));
    });
}

TEST_F(TimedOffers, ACooldownNeedsAClaimAndATrustedClock) {
    const Keys::Key key = Keys::LastFreeGift;
    const DateTime claim = *DateTime::From({.Year = 2030, .Month = 6, .Day = 1, .Hour = 10});
    // Puts the trusted clock at the claim's moment plus the given seconds, then asks about the
    // cooldown.
    const auto completeAfter = [&](double seconds) {
        Settings::SetServerTime(claim.AddSeconds(seconds));
        return IncentiveTimed::IsCooldownComplete(key, FreeGift::Cooldown);
    };
    SetZone("<+01>-1");
    StartEngine();
    // No claim is stored yet, so no amount of time completes the cooldown.
    EXPECT_FALSE(completeAfter(1e7));
    IncentiveTimed::SetLastActivation(key, claim);
    EXPECT_FALSE(completeAfter(86'398.5));
    EXPECT_TRUE(completeAfter(86'399));
    // The clock may also go back, and the cooldown is then incomplete again.
    EXPECT_FALSE(completeAfter(100.7));
    // In whole seconds, 100 have passed and 86,299 are left, which add up to the 86,399 found
    // above.
    EXPECT_EQ(IncentiveTimed::CooldownRemaining(claim, FreeGift::Cooldown), 86'299);

    SetZone("<+02>-2");
    // The claim now reads 11:00 instead of 10:00, as the new zone is an hour further ahead. With
    // the clock still at the claim, it would seem to lie in the future and would count from now.
    Settings::SetServerTime(claim.AddSeconds(2 * Hour));
    EXPECT_EQ(IncentiveTimed::GetLastActivation(key), claim.AddSeconds(Hour));

    // A claim made without a trusted clock, and one that cannot be read, are long past.
    IncentiveTimed::SetLastActivation(key, DateTime::Min().AddSeconds(30));
    // No time has passed since the earlier claim, so only a record counted as long past can be
    // complete here.
    EXPECT_TRUE(completeAfter(0));
    SecurePrefs::SetString(key, "last Tuesday");
    EXPECT_TRUE(completeAfter(0));
    Settings::SetServerTime(DateTime::Min());
    // With the clock at its minimum, which means untrusted, even a cooldown of zero stays
    // incomplete.
    EXPECT_FALSE(IncentiveTimed::IsCooldownComplete(key, 0));
}

TEST_F(TimedOffers, TheLastRunBeforeQuittingCountsForTheQuest) {
    StartEngine();
    Boot();
    QuestTracker::Refresh();
    // Set directly, without an event, so it is the quit that has to store it.
    QuestTracker::Progress = 2;
    StopEngine();
    StartEngine();
    EXPECT_EQ(SecurePrefs::GetInt(Keys::QuestProgress), 2);
}

TEST_F(TimedOffers, DamagedRecordsAreMended) {
    StartEngine();
    // Four in every record does not make a valid quest. It must be dropped, with -1 as the
    // progress that stands for none.
    for (const Keys::Key key : {Keys::QuestGoal, Keys::QuestProgress, Keys::QuestTarget, Keys::QuestReward})
        SecurePrefs::SetInt(key, 4);
    SecurePrefs::SetBits(Keys::PromoRewards, {false, true, false, false, false, false, false, false});
    Boot();
    EXPECT_FALSE(QuestTracker::IsActive());
    EXPECT_EQ(SecurePrefs::GetInt(Keys::QuestProgress), -1);
    // One of the four promotions is marked as rewarded, and that mark has to outlast the mending.
    EXPECT_EQ(Promo::GetUnrewardedCount(), 3);
    // An index far out of range must leave the stored marks as they are.
    Promo::Set(500, true);
    EXPECT_TRUE(SecurePrefs::GetBits(Keys::PromoRewards, Promo::RewardSize)[1]);
}

TEST_F(TimedOffers, StoredProgressAtTheLimitStaysThere) {
    StartEngine();
    SecurePrefs::SetInt(Keys::QuestGoal, int(QuestGoal::Run));
    // Five short of the limit, so adding the 120 of the score would overflow. Progress has to stop
    // at INT_MAX, which is also the target.
    SecurePrefs::SetInt(Keys::QuestProgress, INT_MAX - 5);
    SecurePrefs::SetInt(Keys::QuestTarget, INT_MAX);
    SecurePrefs::SetInt(Keys::QuestReward, 100);
    Boot();
    ASSERT_TRUE(QuestTracker::IsActive());
    EventManager::FireScore({120, 120});
    EXPECT_EQ(QuestTracker::Progress, INT_MAX);
    EXPECT_TRUE(QuestTracker::IsComplete());
}

TEST_F(TimedOffers, EachGoalHasItsRewardsAndCountsOnlyItsOwnEvent) {
    StartEngine();
    std::map<QuestGoal, std::set<int>> rewards;
    // Many draws, so that every goal and reward turns up; the sets at the end are compared
    // exactly, and a missing value fails like a stray one.
    for (int draw = 0; draw < 1000; ++draw) {
        QuestTracker::Clear();
        QuestTracker::Refresh();
        rewards[QuestTracker::Goal].insert(QuestTracker::RewardAmt);

        EventManager::FireKnockout();
        for (int count = 0; count < 2; ++count)
            EventManager::FireVictory();
        for (int count = 0; count < 3; ++count)
            EventManager::FireJump();
        EventManager::FireScore({120, 120});
        // The four events are fired in different amounts, so a goal that counted another's event
        // would show a wrong number. A small target caps it: three jumps against a target of 2
        // give 2.
        const std::map<QuestGoal, int> counted{
            {QuestGoal::KO, 1}, {QuestGoal::Victory, 2}, {QuestGoal::Jump, 3}, {QuestGoal::Run, 120}};
        ASSERT_EQ(QuestTracker::Progress, std::min(counted.at(QuestTracker::Goal), QuestTracker::Target));
    }
    EXPECT_EQ(rewards[QuestGoal::Jump], (std::set{50, 80, 100, 130, 150}));
    EXPECT_EQ(rewards[QuestGoal::KO], (std::set{80, 100, 130}));
    EXPECT_EQ(rewards[QuestGoal::Run], rewards[QuestGoal::Jump]);
    EXPECT_EQ(rewards[QuestGoal::Victory], (std::set{50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}));
}

} // namespace
