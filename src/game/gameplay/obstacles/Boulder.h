#pragma once

#include "game/gameplay/obstacles/Mover.h"

/// A mover that always counts as damaging, on a layer of its own so that boulders knock against each other.
class Boulder : public Mover {
protected:
    void OnCreate() override;
};
