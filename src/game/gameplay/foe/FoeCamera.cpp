/*
 * Switches its camera on when a foe event reports a spawn, and off at any other foe event or at a
 * knockout.
 */
#include "game/gameplay/foe/FoeCamera.h"

#include "game/foundation/events/EventManager.h"

void FoeCamera::OnEnable() {
    GenericCamera::OnEnable();
    Listen(EventManager::OnFoe, &FoeCamera::OnFoe);
    Listen(EventManager::OnKnockout, &GenericCamera::Deactivate);
}

void FoeCamera::OnFoe(const FoeEventArgs& e) {
    if (e.Spawned)
        Activate();
    else
        Deactivate();
}
