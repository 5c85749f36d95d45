/*
 * Looks for the opponent's avatar after the start, then shows its x position as a whole number,
 * checked each frame.
 */
#include "game/modes/versus/ScoreOpponent.h"

#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Text.h"
#include "game/gameplay/Layers.h"

void ScoreOpponent::OnCreate() {
    TxtOpponent = Owner().Get<Text>();
    TxtOpponent->Value = std::to_string(OppScore);
}

Routine ScoreOpponent::FindOpponent() {
    constexpr int Attempts = 5;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (SceneObject* copy = Scene::FindWithTag(Tags::PlrNetRemote)) {
            SetOpponent(copy);
            co_return;
        }
        co_await Seconds(1);
    }
}

void ScoreOpponent::OnFrame() {
    if (!TfmOpponent)
        return;
    // Positions below 0 show as 0, and 12.9 shows as 12; the text is rebuilt only when the whole
    // number changes.
    if (const int distance = int(std::max(0.f, TfmOpponent->Position().x)); distance != OppScore) {
        OppScore = distance;
        TxtOpponent->Value = std::to_string(distance);
    }
}
