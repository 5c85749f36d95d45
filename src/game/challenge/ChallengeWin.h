#pragma once

#include "engine/scene/Component.h"

class SpawnPickup;

/// Fills a goal chunk with a row of rewards, which are richer on round level numbers.
class ChallengeWin : public Component {
public:
    Ref<SpawnPickup> SpnPickup; ///< Its box spans the row.

    void SetReward();

protected:
    void OnStart() override { SetReward(); }
};
