#pragma once

#include "game/foundation/events/EventManager.h"
#include "game/gameplay/course/spawning/SpawnObstacle.h"

/// Runs one obstacle with its sounds, as if a run had begun.
class DebugAudio : public Component {
public:
    Ref<SpawnObstacle> SpawnPt;
    ObstacleRsc Rsc = ObstacleRsc::ErrorNotSet;

protected:
    void OnStart() override {
        EventManager::FirePlay();
        EventManager::FireGame();
        SpawnPt->SetRsc(Rsc);
        SpawnPt->Activate();
    }
};
