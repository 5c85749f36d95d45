#pragma once

#include "engine/scene/CallbackList.h"

class SceneObject;

/// The stake, matching and matched screens.
void RegisterMatchmakingScreens();
/// The countdown, the result and the opponent's avatar.
void RegisterMatchScreens();

/// Adds the match controller to a scene.
void AddVersus(SceneObject& scene);
/// Fills the in-run screen's panel with the opponent's distance.
void AddOpponentScore(SceneObject& panel);

/// What is bound to the list is called once, that long after `screen` appears.
CallbackList<>& AfterShowing(SceneObject& screen, float seconds);
