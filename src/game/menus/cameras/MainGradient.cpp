/*
 * Answers the play event with the out tweens and the restart event with the in tweens, both from
 * the collection on its own object.
 */
#include "game/menus/cameras/MainGradient.h"

#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/events/EventManager.h"

void MainGradient::OnCreate() {
    TwnCol = Owner().Get<TweenCollection>();
}

void MainGradient::OnEnable() {
    Listen(EventManager::OnPlay, &MainGradient::OnPlay);
    Listen(EventManager::OnRestart, &MainGradient::OnRestart);
}

void MainGradient::OnPlay() {
    TwnCol->RunTweenOuts();
}

void MainGradient::OnRestart() {
    TwnCol->RunTweenIns();
}
