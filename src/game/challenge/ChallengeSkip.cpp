/*
 * Keeps a stored count of campaign knockouts and uses it to decide when a skip may be offered.
 * `OnCreate` loads `Fails`, a knockout raises it and a completed level clears it, with a save
 * after each change.
 */
#include "game/challenge/ChallengeSkip.h"

#include "BrambleFramework/crypto/SecurePrefs.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/math/Random.h"
#include "game/challenge/Challenge.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaturatingAdd.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"

namespace {

constexpr int FailsForOffer = 3;
constexpr float OfferChance = 0.666f;

void LogFails() {
    LogWrap::LogFormat(LogCat::Game, "Fails on highest Challenge Mode level = {0}", ChallengeSkip::Fails);
}

} // namespace

// Draws a new random number on each call once the other conditions hold, so two calls in a row may
// disagree. Ask once per offer.
bool ChallengeSkip::IsAvailable() {
    return Settings::Mode == GameMode::Challenge && Fails >= FailsForOffer && Random::Shared().Value() < OfferChance;
}

void ChallengeSkip::Save() {
    SecurePrefs::SetInt(Keys::ChallengeFail, Fails);
    LogFails();
}

void ChallengeSkip::OnCreate() {
    Fails = SecurePrefs::GetInt(Keys::ChallengeFail);
    LogFails();
}

void ChallengeSkip::OnEnable() {
    Listen(EventManager::OnKnockout, &ChallengeSkip::OnKnockout);
    Listen(EventManager::OnChallenge, &ChallengeSkip::OnChallenge);
    Listen(EventManager::OnChallengeSkip, &ChallengeSkip::OnChallengeSkip);
}

void ChallengeSkip::OnKnockout() {
    if (Settings::Mode != GameMode::Challenge)
        return;
    Fails = SaturatingAdd(Fails, 1);
    Save();
}

void ChallengeSkip::OnChallenge(const ChallengeEventArgs& e) {
    if (e.Type != Chal::Complete)
        return;
    Fails = 0;
    Save();
}

void ChallengeSkip::OnChallengeSkip() {
    // The progress is still that of the skipped level when game over is fired. `LevelCompleted`
    // then fires the completion that makes `OnChallenge` clear `Fails`.
    EventManager::FireGameOver();
    Challenge::LevelCompleted();
}
