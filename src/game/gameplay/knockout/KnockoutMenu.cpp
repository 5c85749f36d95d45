/*
 * Passes a press of the skip control on to the knockout camera, found by its tag, and then
 * destroys its own object. A game over or a revive offer destroys it as well, and Versus hides the
 * control from the start.
 */
#include "game/gameplay/knockout/KnockoutMenu.h"

#include "engine/scene/Scene.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/knockout/KnockoutCamera.h"

void KnockoutMenu::OnCreate() {
    if (Settings::Mode == GameMode::Versus)
        BtnSkip->SetActive(false);
}

void KnockoutMenu::OnEnable() {
    Listen(EventManager::OnGameOver, &KnockoutMenu::Deactivate);
    Listen(EventManager::OnReviveOffer, &KnockoutMenu::Deactivate);
}

void KnockoutMenu::ClkSkip() {
    if (auto* camera = Scene::FindWithTag<KnockoutCamera>(Tags::KnockoutCamera))
        camera->Skip();
    Deactivate();
}

void KnockoutMenu::Deactivate() {
    Owner().Destroy();
}
