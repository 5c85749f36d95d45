#pragma once

#include "game/menus/cameras/GenericCamera.h"

class FoeEventArgs;

/// The camera that comes on with the foe. It stays on after a foe that was outrun, until the next knockout.
class FoeCamera : public GenericCamera {
protected:
    void OnEnable() override;

private:
    void OnFoe(const FoeEventArgs& e);
};
