/*
 * Gives the social code one spelling for each ID it reports, as compile-time strings, and gathers
 * the achievement IDs in an array that can be walked. SocialManager::FillAchievements walks that
 * array so that each ID has an entry in its map, and a report for an ID without an entry is
 * dropped. A new achievement therefore needs both its constant and its place in the array. A
 * leaderboard needs only the constant, as BoardOf and OnChallenge pick boards by name.
 */
#pragma once

#include <array>

/// The identifiers of the achievements and leaderboards, as they are registered with the game services. Each is its
/// own name, on every platform.
class GPGSIds {
public:
    using Id = const char*;

    // SocialManager::OnChallenge awards this and the next two at levels 50, 250 and 1000. Each
    // goal is tested by itself, so completing level 250 earns the first two.
    static constexpr Id achievement_challenger = "achievement_challenger";
    static constexpr Id achievement_supreme_challenger = "achievement_supreme_challenger";
    static constexpr Id achievement_ultimate_challenger = "achievement_ultimate_challenger";
    // OnKnockoutDetailed awards this and the next by the source of the knockout: this one for
    // ObstacleRsc::Crusher, the next for ObstacleRsc::BigBall.
    static constexpr Id achievement_my_first_crush = "achievement_my_first_crush";
    static constexpr Id achievement_big_balls = "achievement_big_balls";
    // The two perfect IDs need a score of exactly 10 or exactly 100 in OnScore; a score of 11
    // earns neither.
    static constexpr Id achievement_perfect_10 = "achievement_perfect_10";
    static constexpr Id achievement_perfect_100 = "achievement_perfect_100";
    // Unlike the perfect pair these are lower bounds, at 25, 100 and 200. A score of 100 earns the
    // first two and achievement_perfect_100 with them.
    static constexpr Id achievement_high_score_25 = "achievement_high_score_25";
    static constexpr Id achievement_high_score_100 = "achievement_high_score_100";
    static constexpr Id achievement_high_score_200 = "achievement_high_score_200";
    // Measured on Stats::TotalRun, which adds up over runs, with goals of 1000, 5000 and 10000 in
    // OnStatsTotal.
    static constexpr Id achievement_runner = "achievement_runner";
    static constexpr Id achievement_supreme_runner = "achievement_supreme_runner";
    static constexpr Id achievement_ultimate_runner = "achievement_ultimate_runner";
    // Measured on Stats::TotalVictory, with goals of 10, 100 and 1000.
    static constexpr Id achievement_victor = "achievement_victor";
    static constexpr Id achievement_supreme_victor = "achievement_supreme_victor";
    static constexpr Id achievement_ultimate_victor = "achievement_ultimate_victor";
    // Measured on Stats::TotalTime, which the cloud save treats as seconds: the goals of 1000,
    // 5000 and 10000 begin at 16 minutes 40 seconds.
    static constexpr Id achievement_survivor = "achievement_survivor";
    static constexpr Id achievement_supreme_survivor = "achievement_supreme_survivor";
    static constexpr Id achievement_ultimate_survivor = "achievement_ultimate_survivor";
    // Measured on Stats::TotalVsWin, with goals of 1, 10 and 100, so the first win already earns
    // this one.
    static constexpr Id achievement_battler = "achievement_battler";
    static constexpr Id achievement_supreme_battler = "achievement_supreme_battler";
    static constexpr Id achievement_ultimate_battler = "achievement_ultimate_battler";
    static constexpr Id achievement_avatar_collector = "achievement_avatar_collector";
    static constexpr Id achievement_supreme_avatar_collector = "achievement_supreme_avatar_collector";
    static constexpr Id achievement_ultimate_avatar_collector = "achievement_ultimate_avatar_collector";
    static constexpr Id achievement_shield_prize = "achievement_shield_prize";
    static constexpr Id achievement_prize_machine = "achievement_prize_machine";
    static constexpr Id achievement_supreme_gifts = "achievement_supreme_gifts";
    static constexpr Id achievement_questing = "achievement_questing";
    static constexpr Id achievement_supreme_questing = "achievement_supreme_questing";
    static constexpr Id achievement_earner = "achievement_earner";
    static constexpr Id achievement_supreme_earner = "achievement_supreme_earner";
    static constexpr Id achievement_supreme_rewards = "achievement_supreme_rewards";
    static constexpr Id achievement_supreme_share = "achievement_supreme_share";
    static constexpr Id achievement_mega_coin = "achievement_mega_coin";
    static constexpr Id achievement_king_of_the_hill = "achievement_king_of_the_hill";
    static constexpr Id achievement_goal = "achievement_goal";
    static constexpr Id achievement_ufo_avoided = "achievement_ufo_avoided";

    // BoardOf returns this for both Endless and Royale, so the competitors panel shows the same
    // ranking in the two modes.
    static constexpr Id leaderboard_endless_mode__high_score = "leaderboard_endless_mode__high_score";
    static constexpr Id leaderboard_scream_mode__high_score = "leaderboard_scream_mode__high_score";
    static constexpr Id leaderboard_season_1__challenge_mode = "leaderboard_season_1__challenge_mode";
    static constexpr Id leaderboard_season_2__challenge_mode = "leaderboard_season_2__challenge_mode";
    static constexpr Id leaderboard_season_3__challenge_mode = "leaderboard_season_3__challenge_mode";
    static constexpr Id leaderboard_season_4__challenge_mode = "leaderboard_season_4__challenge_mode";
    // Named in two places that must change together: OnChallenge reports to this board and BoardOf
    // reads from it. If they differed, the panel would show a board that newly completed levels do
    // not reach.
    static constexpr Id leaderboard_season_5__challenge_mode = "leaderboard_season_5__challenge_mode";
    static constexpr Id leaderboard_versus_mode__high_score = "leaderboard_versus_mode__high_score";

    // The size is deduced from the list, so an added ID needs no count. The order is free, because
    // FillAchievements keys its map by the text. An ID left out has an entry only if the service
    // itself returns one.
    static constexpr std::array Achievements{achievement_challenger,
                                             achievement_supreme_challenger,
                                             achievement_ultimate_challenger,
                                             achievement_my_first_crush,
                                             achievement_big_balls,
                                             achievement_perfect_10,
                                             achievement_perfect_100,
                                             achievement_high_score_25,
                                             achievement_high_score_100,
                                             achievement_high_score_200,
                                             achievement_runner,
                                             achievement_supreme_runner,
                                             achievement_ultimate_runner,
                                             achievement_victor,
                                             achievement_supreme_victor,
                                             achievement_ultimate_victor,
                                             achievement_survivor,
                                             achievement_supreme_survivor,
                                             achievement_ultimate_survivor,
                                             achievement_battler,
                                             achievement_supreme_battler,
                                             achievement_ultimate_battler,
                                             achievement_avatar_collector,
                                             achievement_supreme_avatar_collector,
                                             achievement_ultimate_avatar_collector,
                                             achievement_shield_prize,
                                             achievement_prize_machine,
                                             achievement_supreme_gifts,
                                             achievement_questing,
                                             achievement_supreme_questing,
                                             achievement_earner,
                                             achievement_supreme_earner,
                                             achievement_supreme_rewards,
                                             achievement_supreme_share,
                                             achievement_mega_coin,
                                             achievement_king_of_the_hill,
                                             achievement_goal,
                                             achievement_ufo_avoided};
};
