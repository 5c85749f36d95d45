/*
 * Finds the developer keys by their tag, remembers whether they were on, and switches them as the
 * feedback form opens and closes.
 */
#include "game/services/feedback/FeedbackManager.h"

#include "engine/scene/Scene.h"
#include "game/devtools/DebugInput.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"

void FeedbackManager::OnCreate() {
    IsEnabled = Enable;
    DbgInput = Scene::FindWithTag<DebugInput>(Tags::DebugInput);
    DbgInputInit = DbgInput && DbgInput->IsEnabled();
}

void FeedbackManager::OnEnable() {
    Listen(EventManager::OnFeedback, &FeedbackManager::OnFeedback);
}

void FeedbackManager::OnFeedback(const FeedbackEventArgs& e) {
    // Submit changes nothing, as the form is still open. Close brings the keys back only if they
    // were on at first.
    if (IsEnabled && DbgInput && e.State != FeedbackState::Submit)
        DbgInput->SetEnabled(e.State == FeedbackState::Close && DbgInputInit);
}
