#pragma once

#include "game/gameplay/player/PlayerAudio.h"

/// Gives a ragdoll bone its impact sound.
class PlayerPart : public Component {
public:
    static constexpr float ImpMagMax = 10; ///< The impulse that is heard at full volume.

    Ref<PlayerAudio> PlrAudio;

    void SetAudio(Ref<PlayerAudio> plrAudio) { PlrAudio = plrAudio; }

protected:
    void OnContact(const Collision& collision) override;
};
