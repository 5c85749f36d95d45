/*
 * Switches off the main listener before firing the prize event, and listens to that same event to
 * switch it on again when the arguments say closed.
 */
#include "game/devtools/rigs/DebugPrize.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/Scene.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"

void DebugPrize::OnCreate() {
    AudMain = Scene::FindWithTag<AudioListener>(Tags::MainCamera);
}

void DebugPrize::OnEnable() {
    Listen(EventManager::OnPrize, &DebugPrize::OnPrize);
}

void DebugPrize::ClkPrize() {
    AudMain->SetEnabled(false);
    EventManager::FirePrize(PrizeEventArgs(true));
}

void DebugPrize::OnPrize(const PrizeEventArgs& e) {
    if (!e.Open)
        AudMain->SetEnabled(true);
}
