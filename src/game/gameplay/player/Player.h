#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class AvatarDef;

/// Makes the chosen avatar the run's player, piece by piece as the run's events arrive.
class Player : public Component {
public:
    static constexpr Vector3 StartPos{-4.25f, 0.01f, 0};
    static inline const Quaternion StartRot = Euler(0, 90, 0);

    const AvatarDef* Definition = nullptr; ///< Set by whoever adds the component, before any event of the run.

    /// Sets up the body and the capsule that `avatar` carries, and stands it at the start.
    static void InitPhysics(SceneObject& avatar);
    /// Ends the run whatever the player does; a shield is used up and does not help.
    static void ForceKnockout(std::string_view reason);

    void Deactivate();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void InitPlay();
    void InitShadows();
    void InitIntro();
    void InitGame();
};
