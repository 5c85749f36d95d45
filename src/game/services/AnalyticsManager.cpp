/*
 * Turns game events into analytics events. Init subscribes static handlers; those for challenges,
 * offers, rewards and the end of a run send through Send, which also logs the result. The knockout
 * and pre-play handlers send nothing and only store a value in static state, because the game-over
 * event brings no arguments. Both must therefore fire before OnGameOver of the run they describe.
 */
#include "game/services/AnalyticsManager.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "game/foundation/Settings.h"
#include "game/foundation/Stats.h"
#include "game/foundation/currency/Shields.h"
#include "game/foundation/events/EventManager.h"
#include "game/rewards/avatars/Avatars.h"

#include <cctype>

namespace {

std::string ModeName() {
    std::string name = ToString(Settings::Mode);
    for (char& letter : name)
        letter = char(std::tolower(letter));
    return name;
}

} // namespace

void AnalyticsManager::Init() {
    EventManager::OnChallenge.Subscribe(&OnChallenge);
    EventManager::OnKnockoutDetailed.Subscribe(&OnKnockoutDetailed);
    EventManager::OnGameOver.Subscribe(&OnGameOver);
    EventManager::OnOffer.Subscribe(&OnOffer);
    EventManager::OnPrePlay.Subscribe(&OnPrePlay);
    EventManager::OnReward.Subscribe(&OnReward);
}

void AnalyticsManager::OnChallenge(const ChallengeEventArgs& e) {
    if (e.Type == Chal::Start)
        Send(EvtChallenge, {{"levelstart", e.LogicalLevelId}});
}

void AnalyticsManager::OnKnockoutDetailed(const KnockoutEventArgs& e) {
    KoSource = e.Source;
}

void AnalyticsManager::OnPrePlay() {
    // Copied before play, so that a later change of Shields::UseShield does not alter what
    // OnGameOver reports.
    UsedShield = Shields::UseShield;
}

void AnalyticsManager::OnGameOver() {
    Send(EvtGameOver, {{"avataridx", Avatars::Idx},
                       {"reason", KoSource},
                       {"run", Stats::LastRun},
                       {"victories", Stats::LastVictory},
                       {"usedshield", UsedShield},
                       {"time", Stats::LastTime()},
                       {"mode", ModeName()}});
}

void AnalyticsManager::OnOffer(const OfferEventArgs& e) {
    Send(EvtOffer, {{"source", e.Source}});
}

void AnalyticsManager::OnReward(const RewardEventArgs& e) {
    Send(EvtReward, {{"source", e.Source}});
}

void AnalyticsManager::Send(const std::string& eventName, const Parameters& eventData) {
    // The event is sent while the arguments of Log are evaluated, so it goes out even when the log
    // category is off.
    Log(eventName, eventData, Analytics::Get().Send(eventName, eventData));
}

void AnalyticsManager::Log(const std::string& eventName, const Parameters& eventData, AnalyticsResult result) {
    if (!LogWrap::CategoryEnabled(LogCat::Game))
        return;
    std::string data;
    for (const AnalyticsParameter& parameter : eventData) {
        // A parameter holds one of several types; the visitor wraps whichever it is, so that one
        // Render call serves them all.
        const FormatArg value = std::visit([](const auto& held) { return FormatArg(held); }, parameter.Value);
        // The separator is left out while the text is still empty: reason=a and run=3 become
        // "reason=a, run=3".
        data += Format("{0}{1}={2}", data.empty() ? "" : ", ", parameter.Name, value.Render());
    }
    LogWrap::LogFormat(LogCat::Game, "Analytics event {0} result was {1} with data {2}", eventName, result, data);
}
