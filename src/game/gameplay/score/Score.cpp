/*
 * Shows the avatar's distance along x as the score while `Track` is set. A knockout freezes the
 * number, records a new best and fires `Score`; a revive sets the tracking going again. Beside
 * this, a routine waits for the run to near the old best and places a marker for it. Challenge
 * mode hides both rows and keeps no best, but its knockout still fires the event.
 */
#include "game/gameplay/score/Score.h"

#include "BrambleFramework/crypto/SecurePrefs.h"
#include "BrambleFramework/localisation/LocText.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/scene/Scene.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/foundation/Keys.h"
#include "game/foundation/Settings.h"
#include "game/foundation/Stats.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/score/Score3d.h"
#include "game/services/social/SocialManager.h"

namespace {

constexpr int SmallestMarkedBest = 10;
constexpr int MarkerLead = 24; ///< The marker is placed from this far away, when the ground under it has been laid.

std::string_view HighScoreKey(GameMode mode) {
    switch (mode) {
    case GameMode::Royale:
        return Keys::HighScoreRo;
    case GameMode::Scream:
        return Keys::HighScoreSc;
    case GameMode::Versus:
        return Keys::HighScoreVs;
    default:
        // Modes without a case of their own share this key.
        return Keys::HighScoreEn;
    }
}

/// Guards the best against tampering. The limits lie far beyond what platforms, bounces and a revive can add to a run,
/// since losing an honest best is the greater harm.
bool IsPlausible(float distance, float seconds) {
    constexpr float HeadStart = 100;
    constexpr float TopSpeed = 30;
    // A run of 20 seconds may reach 100 + 30 * 20 = 700.
    return distance <= HeadStart + TopSpeed * seconds;
}

void Collapse(const Component& row) {
    // Disabling a text leaves its layout element at work, so the row's height is given up
    // separately.
    if (auto* element = row.Owner().Get<LayoutElement>())
        element->MinHeight = 0;
}

} // namespace

bool Score::ModeValid() {
    return Settings::Mode != GameMode::Challenge;
}

int Score::GetHighScore(GameMode mode) {
    return SecurePrefs::GetInt(HighScoreKey(mode));
}

int Score::GetHighScore() {
    return GetHighScore(Settings::Mode);
}

void Score::SaveHighScore(int score) {
    SecurePrefs::SetInt(HighScoreKey(Settings::Mode), score);
}

float Score::ScoreReal() const {
    // Ground behind the origin counts as 0, and so does a missing player.
    return PlayerTfm ? std::max(0.f, PlayerTfm->Position().x) : 0;
}

void Score::OnCreate() {
    PlayerTfm = Scene::FindWithTag(Tags::Player);
    TxtScore = Owner().Get<Text>();
    Show(0);
}

void Score::OnEnable() {
    Listen(EventManager::OnKnockout, &Score::Deactivate);
    Listen(EventManager::OnRevive, &Score::OnRevive);
}

void Score::OnStart() {
    if (ModeValid()) {
        StartRoutine(TrackPlayer());
        Activate();
        return;
    }
    for (const Ref<Text>& row : {TxtHighScore, TxtScore}) {
        Collapse(*row);
        row->SetEnabled(false);
    }
}

void Score::OnFrame() {
    if (Track)
        Show(ScoreRounded());
}

void Score::Show(int distance) {
    TxtScore->Value = std::to_string(distance);
}

void Score::OnDestroy() {
    Clear3d();
}

void Score::Activate() {
    TxtHighScore->Owner().SetActive(false);
    Track = true;
}

void Score::Deactivate() {
    Track = false;
    if (ModeValid()) {
        // The avatar has moved since the last frame, and what stays on show must be what counts.
        Show(ScoreRounded());
        // Must come before `GetHighScore` below, so that the row shows the best just set.
        const bool newBest = RecordBest();
        TxtHighScore->Owner().SetActive(true);
        LocHighScore->SetVars({GetHighScore()});
        if (newBest)
            TopLeftTween->RunTweenLoops();
        else
            TopLeftTween->RunTweenOuts();
    }
    EventManager::FireScore(ScoreEventArgs(ScoreRounded(), ScoreReal()));
}

bool Score::RecordBest() {
    // Equalling the best is not a new one. After a revive, the best saved at the first knockout is
    // the one to beat.
    if (!IsPlausible(ScoreReal(), Stats::LastTime()) || ScoreRounded() <= GetHighScore())
        return false;
    SaveHighScore(ScoreRounded());
    // A Royale best is saved like the others but not reported.
    if (Settings::Mode != GameMode::Royale)
        SocialManager::ReportLeaderboard(SocialManager::BoardOf(Settings::Mode), ScoreRounded());
    return true;
}

void Score::OnRevive() {
    if (!ModeValid())
        return;
    // The knockout may have left the loops of a new best running.
    TopLeftTween->StopTweenLoops();
    TopLeftTween->RunTweenIns();
    Activate();
}

Routine Score::TrackPlayer() {
    // Read once, so the marker stands for the best from before this run even if a knockout raises
    // it meanwhile.
    const int best = GetHighScore();
    if (best < SmallestMarkedBest)
        co_return;
    // With a best of 100 the wait lasts up to a score of 76, and the marker is placed at 77 or
    // later. A knockout does not end the routine, so a revived run can still reach it.
    while (ScoreRounded() <= best - MarkerLead)
        co_await NextFrame();
    Draw3d(best);
}

void Score::Draw3d(int score) {
    if (PfbScore3d)
        ScoreMarkers.emplace_back(PfbScore3d->InstantiateAs<Score3d>())->Set(score);
}

void Score::Clear3d() {
    // The list is emptied before the markers are destroyed, so a second call finds nothing. A
    // marker may already be gone, hence the check.
    for (const Ref<Score3d>& marker : std::exchange(ScoreMarkers, {}))
        if (marker)
            marker->Owner().Destroy();
}
