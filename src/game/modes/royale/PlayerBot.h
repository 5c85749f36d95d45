#pragma once

#include "engine/scene/Component.h"

class AvatarDef;
class Player;

/// Turns an avatar's model into a Royale rival, who runs without ever stopping.
class PlayerBot : public Component {
public:
    const AvatarDef* Definition = nullptr;
    bool IsKO = false; ///< Nothing sets it: the ragdoll knows whether the rival has fallen.

    /// Puts the rival a little behind the player, and sets it running.
    void Init(int avatarIdx, Player& plr);
    bool IsInit() const { return Initialised; }
    /// The bubble is for show: it spares a rival nothing.
    void SetShield(bool enable);

private:
    static inline int BotId = 0;

    Ref<SceneObject> ShieldObj;
    bool Initialised = false;
};
