/*
 * Maps the names used in code to the fixed texts under which values lie in the preferences. The
 * group a key stands in decides how it is accessed: plain integers go through `Prefs`, encrypted
 * values through `SecurePrefs`, and both sides of a read and write must agree on that. A constant
 * can be renamed freely, but its text must stay unique and unchanged, or players lose what they
 * stored under it.
 */
#pragma once

#include <string_view>

/// Every key of the game in the preferences, by the form of its value. Stored progress depends on these texts.
class Keys {
public:
    using Key = std::string_view;

    // Plain integers.
    static constexpr Key AutoSignIn = "ziz08000";
    static constexpr Key GpgsCrash = "ziz25000";
    // Written on every start, because `Settings::RestoreOptions` passes the value it read back
    // through the setter.
    static constexpr Key HighQuality = "ziz30000";
    // A number of `GameMode`; one that names no mode is replaced by the default when it is read.
    static constexpr Key Mode = "ziz41000";
    static constexpr Key MuteMusic = "ziz42000";
    static constexpr Key MuteSfx = "ziz42100";
    static constexpr Key Notify = "ziz46000";
    // Separate from `Notify`: this records that the player was asked, not what the current choice
    // is.
    static constexpr Key NotifyRequest = "ziz46100";
    static constexpr Key SaveSelected = "ziz55000";
    static constexpr Key TuteMoveTouch = "ziz75000";
    static constexpr Key TuteMoveScream = "ziz75010";
    static constexpr Key UserIdGen = "ziz85000";

    // Encrypted integers.
    static constexpr Key AvatarIdx = "ziz10000";
    // The texts count on without gaps while the names skip numbers: V8 ends in 003 and V11 in 004.
    // The text can't be worked out from the name.
    static constexpr Key BonusV4 = "ziz12000";
    static constexpr Key BonusV6 = "ziz12001";
    static constexpr Key BonusV7 = "ziz12002";
    static constexpr Key BonusV8 = "ziz12003";
    static constexpr Key BonusV11 = "ziz12004";
    static constexpr Key BonusV12 = "ziz12005";
    static constexpr Key BonusV13 = "ziz12006";
    static constexpr Key BonusV14 = "ziz12007";
    static constexpr Key BonusV15 = "ziz12008";
    static constexpr Key BonusV16 = "ziz12009";
    static constexpr Key BonusV17 = "ziz12010";
    static constexpr Key BonusV21 = "ziz12011";
    static constexpr Key BonusV22 = "ziz12012";
    static constexpr Key Challenge = "ziz15000";
    static constexpr Key ChallengeFail = "ziz15001";
    // Includes coins that are promised but not yet delivered, so it can be ahead of
    // `Coins::Total`.
    static constexpr Key Coins = "ziz20000";
    static constexpr Key HighScoreEn = "ziz31000";
    static constexpr Key HighScoreRo = "ziz31005";
    static constexpr Key HighScoreSc = "ziz31010";
    static constexpr Key HighScoreVs = "ziz31020";
    static constexpr Key QuestGoal = "ziz50000";
    static constexpr Key QuestProgress = "ziz50100";
    static constexpr Key QuestReward = "ziz50200";
    static constexpr Key QuestTarget = "ziz50300";
    static constexpr Key Shields = "ziz60000";
    static constexpr Key StatDailyGift = "ziz70000";
    static constexpr Key StatFreeGift = "ziz70100";
    static constexpr Key StatJump = "ziz70200";
    static constexpr Key StatKO = "ziz70300";
    // Loaded and raised by `Stats::OnLaunch`, apart from the other totals.
    static constexpr Key StatLaunch = "ziz70350";
    static constexpr Key StatLikeUs = "ziz70400";
    static constexpr Key StatQuest = "ziz70500";
    static constexpr Key StatRevive = "ziz70550";
    // Adds up final scores; it is not the number of runs.
    static constexpr Key StatRun = "ziz70600";
    static constexpr Key StatShare = "ziz70650";
    static constexpr Key StatVictory = "ziz70800";
    static constexpr Key StatVideoAd = "ziz70900";
    static constexpr Key StatVsWin = "ziz71000";
    static constexpr Key WhatsNew = "ziz90000";

    // Encrypted floats.
    static constexpr Key StatTime = "ziz70700";

    // Encrypted dates, as `Settings::DateFormatISO8601`.
    static constexpr Key LastFreeGift = "ziz40100";
    static constexpr Key LastQuest = "ziz40200";

    // Encrypted sets of 512 bits.
    static constexpr Key PromoRewards = "ziz47000";
    static constexpr Key Unlocks = "ziz80000";

    // Only ever deleted.
    static constexpr Key LastDailyGift = "ziz40000";
};
