#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

class Camera;
class Renderer;
class SceneObject;

/// Fades whatever stands between its camera and the player's toy, while the camera shows and the thing stands there,
/// so that nothing hides the toy: rivals, copies, name tags, signs and scenery.
class ClearView : public Component {
public:
    float Faded = 0.25f;       ///< The opacity of what is in the way.
    float FadeTime = 0.15f;    ///< Real seconds to fade out, and again to come back.
    bool SparesHazards = true; ///< Leaves whole what can knock the toy out, so that it is seen coming.

    /// Whether the object is part of what knocks out: an obstacle, a boulder or the foe.
    static bool IsHazard(const SceneObject& object);

    /// A line of sight from the eye.
    struct Line {
        Vector3 From;
        Vector3 To;
    };

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Fading {
        Ref<Renderer> Shown;
        bool InTheWay = false;
    };

    /// Marks what hides some part of the subject from the eye, now or once both have moved on by `ahead`.
    void Look(Vector3 eye, const SceneObject& subject, Vector3 ahead);
    /// Seconds from a look until a fade that it starts is done.
    float Lead() const;
    bool IsCandidate(const Renderer& renderer, const SceneObject& subject) const;
    void Ease(float step);
    void RestoreAll();

    Ref<SceneObject> Subject; ///< The player's toy, found again at every cut to the camera.
    std::vector<Fading> Touched;
    double NextLook = 0;
    double LastLook = 0;
    Vector3 LastPosition{};
    bool WasShowing = false;
};
