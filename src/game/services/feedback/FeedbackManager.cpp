#include "game/services/feedback/FeedbackManager.h"

#include "engine/scene/Scene.h"
#include "game/foundation/events/EventManager.h"

void FeedbackManager::OnCreate() {
    IsEnabled = Enable;
    // TODO(DebugInput): DbgInput = Scene::FindWithTag<DebugInput>("DebugInput");
    DbgInputInit = DbgInput && DbgInput->IsEnabled();
}

void FeedbackManager::OnEnable() {
    Listen(EventManager::OnFeedback, &FeedbackManager::OnFeedback);
}

void FeedbackManager::OnFeedback(const FeedbackEventArgs& e) {
    if (IsEnabled && DbgInput && e.State != FeedbackState::Submit)
        DbgInput->SetEnabled(e.State == FeedbackState::Close && DbgInputInit);
}
