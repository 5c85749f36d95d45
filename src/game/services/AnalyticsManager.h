#pragma once

#include "platform/analytics/Analytics.h"

class ChallengeEventArgs;
class KnockoutEventArgs;
class OfferEventArgs;
class RewardEventArgs;

/// Tells the analytics service of level starts, finished runs, offers and rewards. It only listens to the bus.
class AnalyticsManager {
public:
    static constexpr std::string_view Prefix = "zq.";
    static constexpr const char* EvtChallenge = "zq.challenge";
    static constexpr const char* EvtGameOver = "zq.gameover";
    static constexpr const char* EvtOffer = "zq.offer";
    static constexpr const char* EvtReward = "zq.reward";
    static constexpr const char* RewSkipLvl = "skiplvl"; ///< The source of the offer to skip a level.

    static void Init();

private:
    using Parameters = std::vector<AnalyticsParameter>;

    static void OnChallenge(const ChallengeEventArgs& e);
    static void OnKnockoutDetailed(const KnockoutEventArgs& e);
    static void OnGameOver();
    static void OnOffer(const OfferEventArgs& e);
    static void OnPrePlay();
    static void OnReward(const RewardEventArgs& e);

    static void Send(const std::string& eventName, const Parameters& eventData);
    static void Log(const std::string& eventName, const Parameters& eventData, AnalyticsResult result);

    static inline bool UsedShield = false; ///< The last run started with a shield.
    static inline std::string KoSource;
};
